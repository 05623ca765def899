// There is no single-instance behaviour: two starts are two processes, each
// with its own main window and its own page.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';

let vault;
let session;

before(async () => {
  vault = await startVault();
  session = await DesktopSession.start({ windowManager: true });
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

test('two starts give two processes with a window each', async () => {
  const first = session.launch();
  const firstWindow = await session.windowOf(first);
  const second = session.launch();
  const secondWindow = await session.windowOf(second);

  assert.notEqual(first.pid, second.pid);
  assert.notEqual(firstWindow, secondWindow);
  assert.equal(first.exit, null, 'the first process still runs after the second started');
  assert.equal(second.exit, null, 'the second process did not hand over to the first');
  await vault.waitForReport(() => vault.reports.filter((report) => report.kind === 'load').length >= 2, {
    what: 'a page load in each window',
  });

  assert.deepEqual(await session.closeWindow(second, secondWindow), { code: 0, signal: null }, second.stderr);
  assert.equal(first.exit, null, 'closing one window leaves the other process running');
  assert.deepEqual(await session.closeWindow(first, firstWindow), { code: 0, signal: null }, first.stderr);
});
