// A hostile remote page: malformed requests on the ipc scheme, junk on the
// message channel, a 64 MiB body and a flood of 100,000 calls. Each gets a
// refusal or a clear error, the shell survives, and a round trip afterwards
// is still prompt.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { refusal } from './lib/bridge_programs.mjs';
import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';

const key = 'plugin:window|start_dragging';
const floodCalls = 100000;

let vault;
let session;
let shell;
let window;

before(async () => {
  vault = await startVault();
  vault.rootPage = 'hostile.html';
  vault.probeData = { floodCalls, floodInFlight: 32 };
  session = await DesktopSession.start();
  shell = session.launch();
  window = await session.windowOf(shell);
  await vault.waitForReport((report) => report.kind === 'after-hostile', { timeoutMs: 240000, what: 'the hostile page' });
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

const hostile = (name) => vault.reports.find((report) => report.kind === 'hostile' && report.name === name);

test('malformed requests of a remote page are refused before their bodies are read', () => {
  for (const name of ['invalid JSON', 'wrong types', 'invalid UTF-8', 'deep nesting', '64 MiB payload',
    'unknown media type']) {
    assert.deepEqual([hostile(name).status, hostile(name).text], [400, JSON.stringify(refusal(key))], name);
  }
});

test('a key that is not UTF-8 is a clear error', () => {
  const report = hostile('invalid UTF-8 in the key');
  assert.equal(report.status, 400);
  assert.match(report.text, /UTF-8/);
});

test('the scheme serves nothing to a GET', () => {
  const report = hostile('a GET of the scheme');
  assert.ok(report.failed !== undefined || report.status >= 400, JSON.stringify(report));
});

test('junk on the message channel leaves the bridge answering', () => {
  const report = hostile('channel junk');
  assert.equal(report.afterwards.error, refusal('plugin:app|version'));
  assert.ok(report.afterwards.ms < 2000, `took ${report.afterwards.ms} ms`);
});

test(`a flood of ${floodCalls} calls is refused call by call`, () => {
  const flood = vault.reports.find((report) => report.kind === 'flood');
  assert.deepEqual([flood.refused, flood.other], [floodCalls, 0]);
  console.log(`flood: ${floodCalls} refused calls in ${Math.round(flood.ms)} ms ` +
    `(${Math.round(floodCalls / (flood.ms / 1000))} calls/s)`);
});

test('afterwards the window still answers promptly, and closes normally', async () => {
  const last = vault.reports.find((report) => report.kind === 'after-hostile');
  assert.equal(last.error, refusal('plugin:app|version'));
  assert.ok(last.ms < 1000, `took ${last.ms} ms`);
  assert.equal(shell.exit, null, shell.stderr);
  assert.deepEqual(await session.closeWindow(shell, window), { code: 0, signal: null });
});
