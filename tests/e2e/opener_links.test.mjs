// Link clicks in the vault page, with real pointer and keys: the clicks the
// link-click script takes over are cancelled and open nothing (the bridge
// refuses the request and the user's default handler is never asked), and
// every other click is left to the page and the web view.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { gioOpen, HandlerRecorder } from './lib/handler_recorder.mjs';
import { LinkClicker } from './lib/link_clicks.mjs';
import { paths } from './lib/paths.mjs';
import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';

let vault;
let session;
let recorder;
let shell;
let clicker;
let ready;

before(async () => {
  vault = await startVault();
  vault.rootPage = 'links.html';
  // No window manager: openbox takes Alt with the main button for moving
  // windows, and the Alt-clicks must reach the page.
  session = await DesktopSession.start();
  recorder = new HandlerRecorder(session);
  shell = session.launch();
  const window = await session.windowOf(shell);
  ready = await vault.waitForReport((report) => report.kind === 'links-ready', { what: 'the links page' });
  clicker = new LinkClicker({ session, vault, window, points: ready.points });
  await clicker.activate();
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

const refusal = 'Command plugin:opener|open_url not allowed by ACL';
const origin = new URL(paths.vaultUrl).origin;

// Clicks the script takes over: cancelled, one open_url request with the
// link's address, refused by the bridge.
const takenOver = [
  { name: 'left click on a "_blank" https link', on: 'blank-https', link: 'blank-https',
    url: `${origin}/opened-in-new-window` },
  { name: 'Ctrl-click on a mailto: link', on: 'mailto', modifiers: ['ctrl'], link: 'mailto',
    url: 'mailto:someone@example.invalid?subject=note' },
  { name: 'Shift-click on a mailto: link', on: 'mailto', modifiers: ['shift'], link: 'mailto',
    url: 'mailto:someone@example.invalid?subject=note' },
  { name: 'Ctrl-click on a tel: link', on: 'tel', modifiers: ['ctrl'], link: 'tel', url: 'tel:+15550100' },
  { name: 'Shift-click on a tel: link', on: 'tel', modifiers: ['shift'], link: 'tel', url: 'tel:+15550100' },
  { name: 'Ctrl-click on an https link without target', on: 'same-https', modifiers: ['ctrl'], link: 'same-https',
    url: `${origin}/same-window` },
  { name: 'left click on a span inside a "_blank" link', on: 'span-in-link', link: 'span-link',
    url: `${origin}/span-link` },
  { name: 'left click on an image inside a "_blank" link', on: 'img-in-link', link: 'img-link',
    url: `${origin}/img-link` },
  { name: 'left click on a "_blank" link inside an open shadow root', on: 'shadow-span', link: 'shadow-link',
    url: `${origin}/shadow-link` },
];

// Clicks the script leaves alone; `pageCancels` for links whose own listener
// already cancelled the click.
const leftAlone = [
  { name: 'left click on a "_blank" file: link', on: 'blank-file', link: 'blank-file' },
  { name: 'Alt-click on a "_blank" https link', on: 'blank-other', modifiers: ['alt'], link: 'blank-other',
    held: 'alt' },
  { name: 'Alt-click on a "_blank" link with Ctrl held too', on: 'blank-other', modifiers: ['ctrl', 'alt'],
    link: 'blank-other', held: 'alt' },
  { name: 'middle click on a "_blank" https link', on: 'blank-other', button: 2, link: 'blank-other' },
  { name: 'left click on a "_blank" link the page cancels itself', on: 'cancelled-blank', link: 'cancelled-blank',
    pageCancels: true },
  { name: 'Ctrl-click on a mailto: link the page cancels itself', on: 'cancelled-mailto', modifiers: ['ctrl'],
    link: 'cancelled-mailto', pageCancels: true },
];

test('the default-handler recorder receives what GIO is asked to open (detector check)', async () => {
  const control = `${origin}/recorder-control`;
  await gioOpen(session, control);
  await recorder.waitFor(control);
  assert.deepEqual(recorder.targets(), [control]);
});

for (const click of takenOver) {
  test(`${click.name} is cancelled and its open request refused`, async () => {
    const from = await clicker.click(click.on, { modifiers: click.modifiers ?? [] });
    const seen = await clicker.reportOf(click.link, from);
    assert.equal(seen.type, 'click');
    assert.equal(seen.preventedBefore, false, 'the page itself did not cancel');
    assert.equal(seen.preventedAfter, true, 'the shell cancelled the click');
    assert.deepEqual(seen.invokes, [{ cmd: 'plugin:opener|open_url', args: { url: click.url }, ok: false,
      error: refusal }]);
    assert.equal(seen.href, ready.href);
  });
}

for (const click of leftAlone) {
  test(`${click.name} is left alone by the shell`, async () => {
    const from = await clicker.click(click.on, { button: click.button ?? 1, modifiers: click.modifiers ?? [] });
    const seen = await clicker.reportOf(click.link, from);
    if (click.held !== undefined) assert.equal(seen[click.held], true, `the page saw ${click.held} held`);
    assert.equal(seen.button, (click.button ?? 1) - 1);
    assert.equal(seen.preventedBefore, false);
    assert.equal(seen.preventedAfter, click.pageCancels === true, 'cancelled only when the page cancels it');
    assert.deepEqual(seen.invokes, [], 'no bridge call');
  });
}

// The web view reports no Meta key for pointer events on X11, so the page
// dispatches these clicks itself; the plain one shows that its clicks do
// reach the shell's listener.
test('a Meta-click (dispatched by the page) on a "_blank" link is left alone by the shell', () => {
  assert.deepEqual(ready.synthetic, {
    plain: { prevented: true, invokes: ['plugin:opener|open_url'] },
    meta: { prevented: false, invokes: [] },
    metaCtrl: { prevented: false, invokes: [] },
  });
});

test('none of these clicks navigated, and the default handler opened nothing', async () => {
  // A bounded quiet spell: a late navigation or a late hand-over shows in it.
  await recorder.assertSilent({ count: 1, ms: 2500 });
  const linkPaths = ['/opened-in-new-window', '/same-window', '/span-link', '/img-link', '/shadow-link',
    '/cancelled-by-page'];
  const requested = vault.requests.filter((request) => linkPaths.includes(request.path));
  assert.deepEqual(requested, []);
  assert.equal(vault.reports.filter((report) => report.kind === 'links-ready').length, 1, 'the page was not reloaded');
  assert.equal(vault.reports.filter((report) => report.kind === 'load').length, 0, 'no other page was loaded');
});

test('a plain left click on a link without target navigates inside the window', async () => {
  const from = await clicker.click('plain');
  const seen = await clicker.reportOf('plain', from);
  assert.equal(seen.preventedAfter, false);
  assert.deepEqual(seen.invokes, []);
  const arrived = await vault.waitForReport((report) => report.kind === 'load', { from, what: 'the destination page' });
  assert.equal(arrived.href, `${origin}/index.html`);
  assert.equal(arrived.painted, true);
  await recorder.assertSilent({ count: 1, ms: 500 });
});
