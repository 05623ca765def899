// The vault page is of remote origin: every command key it calls through the
// page's own bridge is refused with the table's message, whatever the key,
// and keys without the "plugin:" prefix are not judged but found nowhere.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { grantedKeys, notFound, refusal } from './lib/bridge_programs.mjs';
import { DesktopSession } from './lib/session.mjs';
import { startVault } from './lib/vault.mjs';

const openerKeys = ['plugin:opener|open_url', 'plugin:opener|open_path', 'plugin:opener|reveal_item_in_dir'];
const unknownKey = 'plugin:window|no_such_command';
const unprefixedKeys = ['app_version_without_prefix', 'version', 'window|minimize'];

let vault;
let session;
let probe;
let granted;

before(async () => {
  granted = grantedKeys();
  vault = await startVault();
  vault.rootPage = 'remote_probe.html';
  vault.probeData = { keys: [...granted, ...openerKeys, unknownKey, ...unprefixedKeys] };
  session = await DesktopSession.start();
  session.launch();
  probe = await vault.waitForReport((report) => report.kind === 'probe', { timeoutMs: 30000, what: 'the probe' });
});

after(async () => {
  await session?.stop();
  await vault?.stop();
});

const outcomeOf = (key) => probe.outcomes.find((outcome) => outcome.key === key);

test('the table the program builds grants 92 keys, the window commands among them', () => {
  assert.equal(granted.length, 92);
  for (const key of ['plugin:app|version', 'plugin:window|start_dragging', 'plugin:window|minimize',
    'plugin:webview|internal_toggle_devtools', 'plugin:menu|set_as_help_menu_for_nsapp']) {
    assert.ok(granted.includes(key), key);
  }
  assert.ok(!granted.some((key) => key.startsWith('plugin:opener|')));
});

test('the probe ran in the vault page, of the vault origin', () => {
  assert.equal(probe.origin, 'https://127.0.0.1:47443');
  assert.equal(probe.outcomes.length, granted.length + openerKeys.length + 1 + unprefixedKeys.length);
});

test('every granted key is refused to the remote page', () => {
  for (const key of granted) assert.deepEqual(outcomeOf(key), { key, ok: false, error: refusal(key) });
});

test('the opener keys and a key no module has are refused alike', () => {
  for (const key of [...openerKeys, unknownKey]) assert.deepEqual(outcomeOf(key), { key, ok: false, error: refusal(key) });
});

test('keys without the prefix are answered "not found"', () => {
  for (const key of unprefixedKeys) assert.deepEqual(outcomeOf(key), { key, ok: false, error: notFound(key) });
});
