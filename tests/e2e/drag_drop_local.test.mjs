// A local page of window "main" that subscribes to the shell's drag events
// hears a real drag from another program, made with real pointer input: a
// drag over the window and away again gives enter, over and leave; a drag
// released on the window gives enter, over and drop, with the file's path and
// where it was let go, and the page stays where it was.
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { paths } from './lib/paths.mjs';
import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';
import { centre, clientArea, drag as dragAlong, dragEnd as sourceDragEnd } from './lib/drag.mjs';

const PAGE_URL = 'app://localhost/index.html';
const EVENTS = ['shell://drag-enter', 'shell://drag-over', 'shell://drag-drop', 'shell://drag-leave'];

function variantProgram() {
  const value = process.env.VARIANT_DROP_PAGES;
  if (value === undefined || value === '') throw new Error('environment variable VARIANT_DROP_PAGES is not set (CTest sets it)');
  return value;
}

let vault;
let session;
let shell;
let source;
let file;
let places;
let load;

// The page reports each delivery with its own fetch, so they may reach the
// stand-in out of order: the page's sequence numbers give the order sent.
function deliveriesSince(from) {
  return vault.reports.slice(from).filter((report) => report.kind === 'shell-drag')
    .sort((a, b) => a.sequence - b.sequence);
}

// A position the shell reported lies in the window's client area.
function assertInside(position, what) {
  assert.equal(typeof position?.x, 'number', `${what}: ${JSON.stringify(position)}`);
  assert.equal(typeof position?.y, 'number', `${what}: ${JSON.stringify(position)}`);
  assert.ok(position.x >= 0 && position.x < places.shell.width && position.y >= 0 && position.y < places.shell.height,
    `${what}: ${JSON.stringify(position)} lies outside ${places.shell.width} x ${places.shell.height}`);
}

// The document that loaded first is still the one shown: a key pressed now
// is reported by that same document, from the same address.
async function sameDocumentAnswers() {
  await session.x11.xdotool('windowactivate', '--sync', String(places.shellWindow));
  const from = vault.reports.length;
  await session.x11.xdotool('key', 'a');
  const input = await vault.waitForReport((report) => report.kind === 'input', {
    from, timeoutMs: 10000, what: 'the local page to report a key after the drag',
  });
  assert.equal(input.href, PAGE_URL);
  assert.equal(input.documentId, load.documentId, 'the key is reported by the document that loaded');
  assert.equal(vault.reports.filter((report) => report.kind === 'load').length, 1, 'the page was never reloaded');
}

before(async () => {
  vault = await startVault();
  session = await DesktopSession.start({ windowManager: true });
  file = path.join(session.root, 'dropped note.md');
  writeFileSync(file, '# A note dragged from elsewhere\n');

  shell = session.launch({ program: variantProgram() });
  const shellWindow = await session.windowOf(shell);
  source = session.launch({ program: paths.dragSource, args: [file] });
  const sourceWindow = await session.windowOf(source);
  // The source sits to the right of the shell's window, on the same screen.
  await session.x11.xdotool('windowmove', '--sync', String(shellWindow), '0', '0');
  await session.x11.xdotool('windowmove', '--sync', String(sourceWindow), '1560', '100');
  places = { shellWindow, sourceWindow, shell: await clientArea(session, shellWindow), source: await clientArea(session, sourceWindow) };
  load = await vault.waitForReport((report) => report.kind === 'load', { timeoutMs: 30000, what: 'the local page to load' });
  await vault.waitForReport((report) => report.kind === 'ready', { timeoutMs: 30000, what: 'the subscriptions to end' });
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

test('the windows lie side by side, and the local page with the page API is shown', () => {
  assert.ok(places.source.x >= places.shell.x + places.shell.width, JSON.stringify(places));
  assert.equal(load.href, PAGE_URL);
  assert.equal(load.title, 'Local drop listener');
  assert.equal(load.hasPageApi, true);
});

test("the local page's subscriptions to the four drag events succeed", () => {
  const subscriptions = vault.reports.filter((report) => report.kind === 'subscription');
  assert.deepEqual(subscriptions.map(({ name, ok, error }) => ({ name, ok, error })),
    EVENTS.map((name) => ({ name, ok: true, error: undefined })));
  assert.deepEqual(deliveriesSince(0), [], 'nothing is delivered before a drag');
});

test('a file dragged over the window and away again gives enter, over and leave', async () => {
  const from = vault.reports.length;
  const over = { x: places.shell.x + 400, y: places.shell.y + 300 };
  await dragAlong(session, source, places.sourceWindow, [centre(places.source), over, { x: over.x + 200, y: over.y + 100 }, centre(places.source)]);
  assert.equal(await sourceDragEnd(source, 1), 'refused');
  await vault.waitForReport((report) => report.kind === 'shell-drag' && report.name === 'shell://drag-leave',
    { from, timeoutMs: 10000, what: 'the page to hear the drag leave' });
  // A moment for anything that would wrongly follow the leave.
  await new Promise((resolve) => setTimeout(resolve, 500));
  const deliveries = deliveriesSince(from);
  const names = deliveries.map((report) => report.name);

  assert.ok(deliveries.every((report) => report.event === report.name), JSON.stringify(deliveries));
  assert.equal(names[0], 'shell://drag-enter', names.join(' '));
  assert.deepEqual(deliveries[0].payload.paths, [file]);
  assertInside(deliveries[0].payload.position, 'the entry');
  const middle = names.slice(1, -1);
  assert.ok(middle.length > 0 && middle.every((name) => name === 'shell://drag-over'), names.join(' '));
  for (const report of deliveries.slice(1, -1)) {
    assert.deepEqual(Object.keys(report.payload), ['position']);
    assertInside(report.payload.position, 'a move');
  }
  assert.equal(names.at(-1), 'shell://drag-leave');
  assert.equal(deliveries.at(-1).payload, null);
  assert.ok(!names.includes('shell://drag-drop'));
  await sameDocumentAnswers();
});

test('a file released on the window gives enter, over and drop with its path and place', async () => {
  const from = vault.reports.length;
  const target = { x: places.shell.x + 500, y: places.shell.y + 350 };
  await dragAlong(session, source, places.sourceWindow, [centre(places.source), target]);
  assert.equal(await sourceDragEnd(source, 2), 'accepted');
  await vault.waitForReport((report) => report.kind === 'shell-drag' && report.name === 'shell://drag-drop',
    { from, timeoutMs: 10000, what: 'the page to hear the drop' });
  await new Promise((resolve) => setTimeout(resolve, 500));
  const deliveries = deliveriesSince(from);
  const names = deliveries.map((report) => report.name);

  assert.equal(names[0], 'shell://drag-enter', names.join(' '));
  assert.deepEqual(deliveries[0].payload.paths, [file]);
  assertInside(deliveries[0].payload.position, 'the entry');
  const middle = names.slice(1, -1);
  assert.ok(middle.length > 0 && middle.every((name) => name === 'shell://drag-over'), names.join(' '));
  assert.equal(names.at(-1), 'shell://drag-drop', names.join(' '));
  assert.ok(!names.includes('shell://drag-leave'), 'a drop is not followed by a leave');

  const drop = deliveries.at(-1).payload;
  assert.deepEqual(drop.paths, [file]);
  assertInside(drop.position, 'the drop');
  // Where the pointer was let go, from the client area's corner, in pixels.
  const released = { x: target.x - places.shell.x, y: target.y - places.shell.y };
  assert.ok(Math.abs(drop.position.x - released.x) <= 1 && Math.abs(drop.position.y - released.y) <= 1,
    `dropped at ${JSON.stringify(drop.position)}, released at ${JSON.stringify(released)}`);
  await sameDocumentAnswers();
});
