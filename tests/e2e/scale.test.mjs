// Window lengths are logical pixels: at a scale factor of 2 the client area of
// the main window is 2560 x 1600 physical pixels, and the page still lays out
// 1280 x 800 CSS pixels.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';

let vault;
let session;

before(async () => {
  vault = await startVault();
  session = await DesktopSession.start({ screen: '3200x2000x24' });
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

test('GDK_SCALE=2 doubles the client area in physical pixels', async () => {
  const shell = session.launch({ env: { GDK_SCALE: '2' } });
  const window = await session.windowOf(shell);
  assert.deepEqual(await session.x11.size(window), { width: 2560, height: 1600 });
  const load = await vault.waitForReport((report) => report.kind === 'load');
  assert.deepEqual([load.innerWidth, load.innerHeight, load.devicePixelRatio], [1280, 800, 2]);
  assert.equal((await session.closeWindow(shell, window)).code, 0);
});
