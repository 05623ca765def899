// The main window as a user meets it: the vault page requested and painted,
// a client area of 1280 x 800, no title text, a frame from the window
// manager, the application icon, and a normal exit when the window is closed.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { paths } from './lib/paths.mjs';
import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';

let vault;
let session;
let shell;
let window;

before(async () => {
  vault = await startVault();
  session = await DesktopSession.start({ windowManager: true });
  shell = session.launch();
  window = await session.windowOf(shell);
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

test('the vault page is requested from the compiled-in origin and painted', async () => {
  const load = await vault.waitForReport((report) => report.kind === 'load');
  assert.equal(load.href, paths.vaultUrl);
  assert.equal(load.painted, true);
  assert.equal(load.visibility, 'visible');
  assert.ok(vault.requests.some((request) => request.method === 'GET' && request.path === '/'));
});

test('the client area is 1280 x 800 pixels, and the page has all of it', async () => {
  assert.deepEqual(await session.x11.size(window), { width: 1280, height: 800 });
  const load = await vault.waitForReport((report) => report.kind === 'load');
  assert.deepEqual([load.innerWidth, load.innerHeight, load.devicePixelRatio], [1280, 800, 1]);
});

test('the window has an empty title', async () => {
  assert.equal(await session.x11.property(window, 'WM_NAME'), '');
  assert.equal(await session.x11.property(window, '_NET_WM_NAME'), '');
});

test('the window manager frames the window and it may be resized and maximized', async () => {
  const extents = await session.x11.property(window, '_NET_FRAME_EXTENTS');
  const top = Number(extents.split(', ')[2]);
  assert.ok(top > 0, `a title bar above the client area (frame extents ${extents})`);
  const actions = await session.x11.property(window, '_NET_WM_ALLOWED_ACTIONS');
  for (const action of ['_NET_WM_ACTION_RESIZE', '_NET_WM_ACTION_MAXIMIZE_HORZ', '_NET_WM_ACTION_MINIMIZE',
    '_NET_WM_ACTION_CLOSE']) {
    assert.ok(actions.includes(action), `${action} missing from ${actions}`);
  }
});

test('the window carries the 32 x 32 application icon', async () => {
  const icon = await session.x11.property(window, '_NET_WM_ICON');
  assert.match(icon, /Icon \(32 x 32\)/);
});

test('closing the window as a window manager does ends the program with exit code 0', async () => {
  const exit = await session.closeWindow(shell, window);
  assert.deepEqual(exit, { code: 0, signal: null }, shell.stderr);
});
