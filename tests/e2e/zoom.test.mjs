// The zoom shortcuts are off: Ctrl with plus, minus or zero and Ctrl with the
// mouse wheel reach the page as ordinary input but leave its zoom alone.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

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

const zoomOf = (report) => ({
  innerWidth: report.innerWidth,
  innerHeight: report.innerHeight,
  devicePixelRatio: report.devicePixelRatio,
  visualScale: report.visualScale,
});

test('Ctrl with plus, minus, zero or the wheel does not zoom the page', async () => {
  const load = await vault.waitForReport((report) => report.kind === 'load');
  const before = zoomOf(load);
  assert.deepEqual(before, { innerWidth: 1280, innerHeight: 800, devicePixelRatio: 1, visualScale: 1 });

  // Real input: the window is activated and the keys and wheel go through XTEST.
  await session.x11.xdotool('windowactivate', '--sync', String(window));
  await session.x11.xdotool('mousemove', '--window', String(window), '640', '400');
  // More steps in than out, and the reset first, so that any zoom shortcut
  // that worked would leave the page zoomed.
  const keys = ['ctrl+0', 'ctrl+plus', 'ctrl+equal', 'ctrl+KP_Add', 'ctrl+minus', 'ctrl+KP_Subtract', 'ctrl+plus',
    'ctrl+plus'];
  await session.x11.xdotool('key', '--delay', '60', ...keys);
  // Up and down the wheel (buttons 4 and 5), with Ctrl held.
  await session.x11.xdotool('keydown', 'ctrl', 'click', '--repeat', '3', '--delay', '60', '4', 'click', '5', 'keyup',
    'ctrl');

  const input = await vault.waitForReport(
    (report) => report.kind === 'input' && report.ctrlKeys >= keys.length && report.ctrlWheels >= 4,
    { what: 'the page to see every Ctrl key and wheel turn' },
  );
  assert.deepEqual(zoomOf(input), before);
});
