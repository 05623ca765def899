// The web profile lives in <XDG_DATA_HOME>/com.larchmoss.desktop and keeps
// cookies and local storage from one run of the program to the next.
import assert from 'node:assert/strict';
import { existsSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';

const identifier = 'com.larchmoss.desktop';
let vault;
let session;

before(async () => {
  vault = await startVault();
  session = await DesktopSession.start();
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

// One run: waits for the page's load report, then closes the window.
async function runOnce() {
  const from = vault.reports.length;
  const requestsFrom = vault.requests.length;
  const shell = session.launch();
  const window = await session.windowOf(shell);
  const load = await vault.waitForReport((report) => report.kind === 'load', { from });
  const exit = await session.closeWindow(shell, window);
  assert.deepEqual(exit, { code: 0, signal: null }, shell.stderr);
  return { load, requests: vault.requests.slice(requestsFrom) };
}

test('cookies and local storage set in one run are there in the next', async () => {
  const profile = path.join(session.dataHome, identifier);
  assert.equal(existsSync(profile), false);

  const first = await runOnce();
  assert.deepEqual(first.load.seen, { cookie: null, storage: null });
  assert.ok(statSync(profile).isDirectory(), 'profile folder made on the first start');
  const firstDocument = first.requests.find((request) => request.path === '/');
  assert.equal(firstDocument.cookie, '', 'the first run sends no cookie');

  const second = await runOnce();
  assert.deepEqual(second.load.seen, { cookie: first.load.token, storage: first.load.token });
  const secondDocument = second.requests.find((request) => request.path === '/');
  assert.match(secondDocument.cookie, /vault-session=/, 'the server\'s own cookie comes back');
});

test('a data folder that cannot be made leaves the engine its default, and the window still opens', async () => {
  // A path below a regular file: no folder can ever be made there.
  const blocker = path.join(session.root, 'not-a-folder');
  writeFileSync(blocker, '');
  const from = vault.reports.length;
  const shell = session.launch({ env: { XDG_DATA_HOME: path.join(blocker, 'share') } });
  const window = await session.windowOf(shell);
  const load = await vault.waitForReport((report) => report.kind === 'load', { from });
  assert.equal(load.painted, true);
  assert.deepEqual(await session.closeWindow(shell, window), { code: 0, signal: null }, shell.stderr);
});
