// The page API as the vault page meets it: twelve modules plus the link
// opener's read-only `opener`, the opener's three commands refused from a
// remote page however they are called, nothing handed to the user's default
// handler, and a new page API object for every document.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { HandlerRecorder } from './lib/handler_recorder.mjs';
import { LinkClicker } from './lib/link_clicks.mjs';
import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';

let vault;
let session;
let recorder;
let shell;
let window;
let first;

before(async () => {
  vault = await startVault();
  vault.rootPage = 'links.html';
  session = await DesktopSession.start();
  recorder = new HandlerRecorder(session);
  shell = session.launch();
  window = await session.windowOf(shell);
  first = await vault.waitForReport((report) => report.kind === 'links-ready', { what: 'the links page' });
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

const modules = ['app', 'core', 'dpi', 'event', 'image', 'menu', 'mocks', 'path', 'tray', 'webview', 'webviewWindow',
  'window'];

test('the page API has exactly the twelve modules and the opener', () => {
  assert.equal(first.api.present, true, 'the page global exists before the page\'s own script');
  assert.deepEqual(first.api.enumerableKeys, [...modules, 'opener'].sort());
  assert.deepEqual(first.api.ownKeys, [...modules, 'opener'].sort());
  assert.deepEqual(first.api.openerFunctions, ['openPath', 'openUrl', 'revealItemInDir']);
});

test('the page cannot overwrite, redefine or delete the opener', () => {
  assert.deepEqual(first.api.openerDescriptor, { writable: false, configurable: false });
  assert.deepEqual(first.api.overwrite, {
    strictAssignment: 'TypeError',
    sloppyAssignment: 'no error',
    defineProperty: 'TypeError',
    deleteProperty: false,
    functionAssignment: 'TypeError',
  });
  assert.equal(first.api.openerUnchanged, true);
});

const refused = (command) => ({ ok: false, error: `Command plugin:opener|${command} not allowed by ACL` });

test('direct bridge calls of the three opener commands are refused by the table', () => {
  assert.deepEqual(first.api.direct, {
    open_url: refused('open_url'),
    open_path: refused('open_path'),
    reveal_item_in_dir: refused('reveal_item_in_dir'),
  });
});

test('the opener\'s page API functions end in the same refusals', () => {
  assert.deepEqual(first.api.pageApi, {
    openUrl: refused('open_url'),
    openPath: refused('open_path'),
    revealItemInDir: refused('reveal_item_in_dir'),
  });
});

test('the refused calls open nothing', async () => {
  await recorder.assertSilent({ ms: 2000 });
});

test('a reload builds a fresh page API object', async () => {
  const clicker = new LinkClicker({ session, vault, window, points: first.points });
  await clicker.activate();
  const from = await clicker.click('reload');
  const again = await vault.waitForReport((report) => report.kind === 'links-ready', { from, what: 'the reloaded page' });
  assert.equal(again.navigation, 'reload');
  assert.equal(first.api.markerSet, true, 'the first document could mark its page API object');
  assert.equal(again.api.markerBefore, null, 'the mark the first document left is gone');
  assert.deepEqual(again.api.ownKeys, first.api.ownKeys);
  assert.deepEqual(again.api.overwrite, first.api.overwrite);
  assert.deepEqual(again.api.direct, first.api.direct);
  await recorder.assertSilent({ ms: 500 });
});
