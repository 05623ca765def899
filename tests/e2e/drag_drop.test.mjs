// Files dragged onto the window are the shell's: a real drag from another
// program, made with real pointer input, neither navigates the web view to
// the file nor reaches the vault page's own drop handling, and the vault
// page, being remote, may not subscribe to the shell's drag events.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { paths } from './lib/paths.mjs';
import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';
import { centre, clientArea, drag as dragAlong, dragEnd as sourceDragEnd } from './lib/drag.mjs';

let vault;
let session;
let shell;
let source;
let file;
let places;

// Proves the document that reported `load` is still the one shown: a key
// pressed now is reported by that same document, from the vault's address.
async function sameDocumentAnswers(load) {
  await session.x11.xdotool('windowactivate', '--sync', String(places.shellWindow));
  const from = vault.reports.length;
  await session.x11.xdotool('key', 'ctrl+a');
  const input = await vault.waitForReport((report) => report.kind === 'input', {
    from, timeoutMs: 10000, what: 'the vault page to report a key after the drag',
  });
  assert.equal(input.href, paths.vaultUrl);
  assert.ok(input.sequence > load.sequence, 'the report comes from the document that loaded first');
  assert.equal(vault.reports.filter((report) => report.kind === 'load').length, 1, 'the page was never reloaded');
}

const pageDrags = () => vault.reports.filter((report) => report.kind === 'page-drag');
const shellDrags = () => vault.reports.filter((report) => report.kind === 'shell-drag');

before(async () => {
  vault = await startVault();
  vault.rootPage = 'drop.html';
  session = await DesktopSession.start({ windowManager: true });
  file = path.join(session.root, 'dropped note.md');
  writeFileSync(file, '# A note dragged from elsewhere\n');

  shell = session.launch();
  const shellWindow = await session.windowOf(shell);
  source = session.launch({ program: paths.dragSource, args: [file] });
  const sourceWindow = await session.windowOf(source);
  // The source sits to the right of the shell's window, on the same screen.
  await session.x11.xdotool('windowmove', '--sync', String(shellWindow), '0', '0');
  await session.x11.xdotool('windowmove', '--sync', String(sourceWindow), '1560', '100');
  places = { shellWindow, sourceWindow, shell: await clientArea(session, shellWindow), source: await clientArea(session, sourceWindow) };
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

test('the windows lie side by side, and the page with its own drop handling is shown', async () => {
  assert.ok(places.source.x >= places.shell.x + places.shell.width, JSON.stringify(places));
  const load = await vault.waitForReport((report) => report.kind === 'load');
  assert.equal(load.href, paths.vaultUrl);
  assert.equal(load.title, 'Stand-in vault with drop handling');
});

test("the vault page's subscription to the shell's drag events is refused", async () => {
  const subscription = await vault.waitForReport((report) => report.kind === 'shell-drag-subscription');
  assert.equal(subscription.ok, false);
  assert.match(subscription.error, /Command plugin:event\|listen not allowed by ACL/);
});

test('a file dragged over the window and away again is offered to nobody', async () => {
  const load = await vault.waitForReport((report) => report.kind === 'load');
  const over = { x: places.shell.x + 400, y: places.shell.y + 300 };
  await dragAlong(session, source, places.sourceWindow, [centre(places.source), over, { x: over.x + 200, y: over.y + 100 }, centre(places.source)]);
  assert.equal(await sourceDragEnd(source, 1), 'refused');
  await sameDocumentAnswers(load);
  assert.deepEqual(pageDrags(), []);
  assert.deepEqual(shellDrags(), []);
});

test('a file dropped on the window neither navigates the view nor reaches the page', async () => {
  const load = await vault.waitForReport((report) => report.kind === 'load');
  const target = { x: places.shell.x + 500, y: places.shell.y + 350 };
  await dragAlong(session, source, places.sourceWindow, [centre(places.source), target]);
  // The shell took the drop: the source hears it was accepted.
  assert.equal(await sourceDragEnd(source, 2), 'accepted');
  await sameDocumentAnswers(load);
  assert.deepEqual(pageDrags(), []);
  assert.deepEqual(shellDrags(), []);
});
