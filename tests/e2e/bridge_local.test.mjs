// Pages of the shell's internal origin: in the window the grant names they
// reach the granted commands and nothing else; frames of another origin
// inside them, sandboxed frames and other windows reach nothing; hostile
// bodies on the granted path get clear errors and leave the bridge working.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { bridgePrograms, refusal } from './lib/bridge_programs.mjs';
import { DesktopSession } from './lib/session.mjs';
import { waitUntil } from './lib/timing.mjs';
import { startVault } from './lib/vault.mjs';

const version = '1.0.8';
const productName = 'Larchmoss-Zavud';
const versionKey = 'plugin:app|version';

let vault;

before(async () => {
  vault = await startVault();
});

after(async () => {
  await vault?.stop();
});

function topCall(key, from) {
  return vault.waitForReport((report) => report.kind === 'call' && report.frame === 'top' && report.key === key,
    { from, timeoutMs: 30000, what: `the page's report of ${key}` });
}

describe('a local page in the window labelled "main"', () => {
  let session;
  let shell;
  let window;
  let from;

  before(async () => {
    from = vault.reports.length;
    session = await DesktopSession.start({ windowManager: true });
    shell = session.launch({ program: bridgePrograms.localPages });
    window = await session.windowOf(shell);
    await vault.waitForReport((report) => report.kind === 'done', { from, timeoutMs: 60000, what: 'the checks to end' });
  });

  after(async () => {
    await session?.stop();
  });

  test('reads the application version and name', async () => {
    assert.deepEqual(await topCall(versionKey, from),
      { kind: 'call', frame: 'top', window: 'main', key: versionKey, ok: true, value: version });
    const name = await topCall('plugin:app|name', from);
    assert.equal(name.value, productName);
  });

  test('reads an inner size of 1280 x 800 physical pixels', async () => {
    const size = await topCall('plugin:window|inner_size', from);
    assert.deepEqual(size.value, { width: 1280, height: 800 });
  });

  test('is refused a command the grant lacks, and the title stays as it was', async () => {
    const key = 'plugin:window|set_title';
    assert.equal((await topCall(key, from)).error, refusal(key));
    assert.equal((await topCall('plugin:window|title', from)).value, '');
    assert.equal(await session.x11.property(window, '_NET_WM_NAME'), '');
  });

  test('is refused the opener and a key no module has', async () => {
    for (const key of ['plugin:opener|open_url', 'plugin:window|no_such_command']) {
      assert.equal((await topCall(key, from)).error, refusal(key));
    }
  });

  test('a frame of the vault origin inside it is refused', async () => {
    const frame = await vault.waitForReport((report) => report.frame === 'cross-origin', { from, what: 'the frame' });
    assert.equal(frame.origin, 'https://127.0.0.1:47443');
    assert.equal(frame.error, refusal(versionKey));
  });

  test('a sandboxed frame of its own address is refused', async () => {
    const frame = await vault.waitForReport((report) => report.frame === 'sandboxed', { from, what: 'the frame' });
    assert.equal(frame.origin, 'null');
    assert.equal(frame.error, refusal(versionKey));
  });

  test('hostile bodies on a granted command get clear errors', () => {
    const hostile = new Map(vault.reports.slice(from).filter((report) => report.kind === 'hostile')
      .map((report) => [report.name, report]));
    const expected = {
      'invalid JSON': /JSON|expected|unexpected/i,
      'wrong types': /paths/,
      'not an object': /object/i,
      'invalid UTF-8': /UTF-8/i,
      'deep nesting': /nesting deeper than/,
      '64 MiB payload': /payload too large/,
    };
    for (const [name, pattern] of Object.entries(expected)) {
      const report = hostile.get(name);
      assert.ok(report, `no report of ${name}`);
      assert.equal(report.status, 400, `${name}: ${JSON.stringify(report)}`);
      assert.match(report.text, pattern, name);
    }
  });

  test('after the hostile bodies a granted call still answers promptly', async () => {
    const after = await vault.waitForReport((report) => report.kind === 'after-hostile', { from, what: 'the last call' });
    assert.equal(after.value, version);
    assert.ok(after.ms < 2000, `took ${after.ms} ms`);
    assert.equal(shell.exit, null, shell.stderr);
  });

  test('minimizes the window for real', async () => {
    assert.equal((await topCall('plugin:window|minimize', from)).ok, true);
    await waitUntil(async () => (await session.x11.property(window, '_NET_WM_STATE'))?.includes('_NET_WM_STATE_HIDDEN'),
      { timeoutMs: 10000, what: 'the window manager to hide the window' });
    assert.match(await session.x11.property(window, 'WM_STATE'), /Iconic/);
  });
});

describe('the same page in a window with another label', () => {
  let session;
  let from;

  before(async () => {
    from = vault.reports.length;
    session = await DesktopSession.start({ windowManager: true });
    session.launch({ program: bridgePrograms.otherWindow });
    await vault.waitForReport((report) => report.kind === 'done', { from, timeoutMs: 60000, what: 'the checks to end' });
  });

  after(async () => {
    await session?.stop();
  });

  test('is refused every call, granted keys included', async () => {
    for (const key of [versionKey, 'plugin:app|name', 'plugin:window|inner_size', 'plugin:window|minimize']) {
      const report = await topCall(key, from);
      assert.equal(report.window, 'other');
      assert.equal(report.error, refusal(key));
    }
  });
});
