// The local page's checks: granted and refused calls through the page's own
// bridge, hostile requests on the granted path, and at the end a
// minimization. Every outcome is reported to the stand-in vault's server,
// where the tests read it.
'use strict';

const REPORT_URL = 'https://127.0.0.1:47443/report';
const IPC = 'ipc://localhost/';
const internals = window.__SHELL_INTERNALS__;

function report(body) {
  return fetch(REPORT_URL, { method: 'POST', headers: { 'Content-Type': 'text/plain' }, body: JSON.stringify(body) });
}

async function call(key, args) {
  try {
    return { ok: true, value: await internals.invoke(key, args) };
  } catch (error) {
    return { ok: false, error: typeof error === 'string' ? error : String(error) };
  }
}

async function reportCall(key, args) {
  await report({ kind: 'call', frame: 'top', window: internals.metadata.currentWindow.label, key,
    ...await call(key, args) });
}

// A request as the page's transport would send it, but with a body of the
// test's choosing; the answer's status and text come back.
async function rawCall(key, contentType, body) {
  const response = await fetch(IPC + encodeURIComponent(key), { method: 'POST', headers: { 'Content-Type': contentType },
    body });
  return { status: response.status, text: (await response.text()).slice(0, 200) };
}

const hostileBodies = {
  'invalid JSON': () => ['application/json', '{"paths": ["a", '],
  'wrong types': () => ['application/json', '{"paths": 5}'],
  'not an object': () => ['application/json', '[1, 2, 3]'],
  'invalid UTF-8': () => ['application/json', new Uint8Array([0x7b, 0x22, 0x70, 0x22, 0x3a, 0x22, 0xff, 0xfe, 0xc3, 0x22, 0x7d])],
  'deep nesting': () => ['application/json', '{"paths": ' + '['.repeat(200000) + ']'.repeat(200000) + '}'],
  '64 MiB payload': () => ['application/json', '{"paths": ["' + 'a'.repeat(64 * 1024 * 1024) + '"]}'],
};

async function hostileOnGrantedPath() {
  for (const [name, make] of Object.entries(hostileBodies)) {
    const [type, body] = make();
    const started = performance.now();
    let outcome;
    try {
      outcome = await rawCall('plugin:path|join', type, body);
    } catch (error) {
      outcome = { failed: String(error) };
    }
    await report({ kind: 'hostile', name, ms: performance.now() - started, ...outcome });
  }
  // Through the message channel: texts that are no call, and calls whose
  // answers go to callbacks nobody holds.
  window.ipc.postMessage('{not json');
  window.ipc.postMessage(JSON.stringify({ cmd: 'plugin:app|version', callback: 1, error: 2, payload: {} }));
  window.ipc.postMessage(JSON.stringify({ cmd: 'plugin:app|version', payload: {} }));
  window.webkit.messageHandlers.ipc.postMessage({ cmd: 'plugin:app|version' });
  const started = performance.now();
  const after = await call('plugin:app|version');
  await report({ kind: 'after-hostile', ms: performance.now() - started, ...after });
}

window.addEventListener('load', async () => {
  await reportCall('plugin:app|version');
  await reportCall('plugin:app|name');
  await reportCall('plugin:window|inner_size');
  await reportCall('plugin:window|set_title', { value: 'changed by the page' });
  await reportCall('plugin:window|title');
  await reportCall('plugin:opener|open_url', { url: 'https://127.0.0.1:47443/opened' });
  await reportCall('plugin:window|no_such_command');
  await hostileOnGrantedPath();
  await reportCall('plugin:window|minimize');
  document.getElementById('status').textContent = 'done';
  await report({ kind: 'done', frame: 'top' });
});
