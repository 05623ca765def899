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
import { waitUntil } from './lib/timing.mjs';
import { startVault } from './lib/vault.mjs';

let vault;
let session;
let shell;
let source;
let file;
let places;

// Where a window's client area is on the screen, in pixels.
async function geometry(window) {
  const out = await session.x11.tool('xwininfo', ['-id', String(window)]);
  const value = (label) => Number(new RegExp(`${label}:\\s+(-?\\d+)`).exec(out)[1]);
  return { x: value('Absolute upper-left X'), y: value('Absolute upper-left Y'), width: value('Width'),
    height: value('Height') };
}

const centre = (area) => ({ x: area.x + Math.floor(area.width / 2), y: area.y + Math.floor(area.height / 2) });

// Presses button 1 at the first point, moves through the others in small
// steps, as a hand would, and lets go at the last. One xdotool run, so the
// steps keep their pace.
async function drag(points) {
  await session.x11.xdotool('windowactivate', '--sync', String(places.sourceWindow));
  const [start, ...stops] = points;
  const args = ['mousemove', String(start.x), String(start.y), 'sleep', '0.1', 'mousedown', '1'];
  let at = start;
  for (const stop of stops) {
    const steps = 25;
    for (let step = 1; step <= steps; step += 1) {
      const x = Math.round(at.x + ((stop.x - at.x) * step) / steps);
      const y = Math.round(at.y + ((stop.y - at.y) * step) / steps);
      args.push('mousemove', String(x), String(y), 'sleep', '0.02');
    }
    at = stop;
  }
  // A moment at rest over the last point, then the release.
  args.push('sleep', '0.3', 'mouseup', '1');
  await session.x11.xdotool(...args);
}

// How the source's last drag ended: "accepted" or "refused".
async function dragEnd(count) {
  const ends = await waitUntil(() => {
    const lines = source.stdout.split('\n').filter((line) => line.startsWith('drop '));
    return lines.length >= count && lines;
  }, { timeoutMs: 10000, what: `the drag source to see drag ${count} end` });
  return ends[count - 1].slice('drop '.length);
}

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
  places = { shellWindow, sourceWindow, shell: await geometry(shellWindow), source: await geometry(sourceWindow) };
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
  await drag([centre(places.source), over, { x: over.x + 200, y: over.y + 100 }, centre(places.source)]);
  assert.equal(await dragEnd(1), 'refused');
  await sameDocumentAnswers(load);
  assert.deepEqual(pageDrags(), []);
  assert.deepEqual(shellDrags(), []);
});

test('a file dropped on the window neither navigates the view nor reaches the page', async () => {
  const load = await vault.waitForReport((report) => report.kind === 'load');
  const target = { x: places.shell.x + 500, y: places.shell.y + 350 };
  await drag([centre(places.source), target]);
  // The shell took the drop: the source hears it was accepted.
  assert.equal(await dragEnd(2), 'accepted');
  await sameDocumentAnswers(load);
  assert.deepEqual(pageDrags(), []);
  assert.deepEqual(shellDrags(), []);
});
