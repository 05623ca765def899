// The program acts on no command-line argument: not its own, not the
// toolkit's (--display would move it to another X server), not an address.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { paths } from './lib/paths.mjs';
import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';
import { deadDisplay } from './lib/dead_display.mjs';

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

test('junk arguments change nothing', async () => {
  const args = ['--foo', `--display=${deadDisplay()}`, '--gtk-module=nothing', '--name=other', 'http://127.0.0.1:9/evil',
    '--', '-x'];
  const shell = session.launch({ args });
  const window = await session.windowOf(shell);
  assert.deepEqual(await session.x11.size(window), { width: 1280, height: 800 });
  const load = await vault.waitForReport((report) => report.kind === 'load');
  assert.equal(load.href, paths.vaultUrl);
  assert.equal(await session.x11.property(window, '_NET_WM_NAME'), '');
  assert.deepEqual(await session.closeWindow(shell, window), { code: 0, signal: null }, shell.stderr);
});
