// The link opener where a grant allows it: a program variant whose main
// window shows a local page and whose grant adds the opener's default set.
// What the opener opens reaches the test user's default handler (the
// recorder); what lies outside the default URL scope, or is not in the set,
// is refused and reaches nothing. This also shows that the recorder would
// notice if the shipped program's clicks opened anything.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { HandlerRecorder } from './lib/handler_recorder.mjs';
import { LinkClicker } from './lib/link_clicks.mjs';
import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';

const program = process.env.VARIANT_OPENER_GRANT;

let vault;
let session;
let recorder;
let shell;
let clicker;
const calls = {};

before(async () => {
  if (!program) throw new Error('environment variable VARIANT_OPENER_GRANT is not set (CTest sets it)');
  vault = await startVault();
  session = await DesktopSession.start();
  recorder = new HandlerRecorder(session);
  shell = session.launch({ program });
  const window = await session.windowOf(shell);
  const ready = await vault.waitForReport((report) => report.kind === 'opener-ready', { what: 'the opener page' });
  for (const report of vault.reports.filter((each) => each.kind === 'opener-call')) calls[report.name] = report;
  clicker = new LinkClicker({ session, vault, window, points: ready.points });
  await clicker.activate();
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

test('openUrl with an https address in the default scope reaches the default handler', async () => {
  assert.equal(calls['openUrl https'].ok, true, calls['openUrl https'].error);
  await recorder.waitFor('https://127.0.0.1:47443/opened');
  assert.equal(calls['openUrl https'].value, null);
});

test('openUrl with a file: address is outside the scope and refused', () => {
  assert.deepEqual(calls['openUrl file'], { kind: 'opener-call', name: 'openUrl file', ok: false,
    error: 'Not allowed to open url file:///etc/passwd' });
});

test('openPath is not in the default set and is refused by the table', () => {
  assert.deepEqual(calls.openPath, { kind: 'opener-call', name: 'openPath', ok: false,
    error: 'Command plugin:opener|open_path not allowed by ACL' });
});

// The session's bus is the test's own; with no file manager service on this
// machine, revealing falls back to opening the item's folder.
test('revealItemInDir without a file manager on the bus opens the item\'s folder', async () => {
  assert.equal(calls.revealItemInDir.ok, true, calls.revealItemInDir.error);
  await recorder.waitFor('/etc');
  assert.equal(calls.revealItemInDir.value, null);
});

// Real clicks in the local page: the link-click script's request is allowed
// here, so what it takes over reaches the recorder.
const clicks = [
  { name: 'a left click on a "_blank" https link', on: 'blank-https', modifiers: [],
    opened: 'https://127.0.0.1:47443/clicked-blank' },
  { name: 'a Ctrl-click on a mailto: link', on: 'mailto', modifiers: ['ctrl'], opened: 'mailto:clicked@example.invalid' },
];

for (const click of clicks) {
  test(`${click.name} is cancelled in the page and opened by the default handler`, async () => {
    const from = await clicker.click(click.on, { modifiers: click.modifiers });
    const seen = await vault.waitForReport((report) => report.kind === 'opener-click' && report.link === click.on,
      { from, what: `the click on ${click.on}` });
    assert.equal(seen.preventedAfter, true);
    await recorder.waitFor(click.opened);
  });
}

test('only what was allowed was opened: not the file: address, not the file: link', async () => {
  const from = await clicker.click('blank-file');
  const seen = await vault.waitForReport((report) => report.kind === 'opener-click' && report.link === 'blank-file',
    { from, what: 'the click on blank-file' });
  assert.equal(seen.preventedAfter, false);
  const expected = ['https://127.0.0.1:47443/opened', '/etc', 'https://127.0.0.1:47443/clicked-blank',
    'mailto:clicked@example.invalid'];
  await recorder.assertSilent({ count: expected.length, ms: 2000 });
  assert.deepEqual([...recorder.targets()].sort(), [...expected].sort());
});
