// A hostile vault page: malformed requests on the ipc scheme, junk on the
// message channel and a flood of calls, each outcome reported. At the end a
// call round trip shows whether the shell still answers promptly.
'use strict';

const IPC = 'ipc://localhost/';
const KEY = 'plugin:window|start_dragging';

function report(body) {
  return fetch('/report', { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) });
}

async function rawPath(path, contentType, body) {
  const response = await fetch(IPC + path, { method: 'POST', headers: { 'Content-Type': contentType }, body });
  return { status: response.status, text: (await response.text()).slice(0, 200) };
}

const raw = (key, contentType, body) => rawPath(encodeURIComponent(key), contentType, body);

async function timed(run) {
  const started = performance.now();
  try {
    return { ms: performance.now() - started, ...await run() };
  } catch (error) {
    return { ms: performance.now() - started, failed: String(error) };
  }
}

const requests = {
  'invalid JSON': () => raw(KEY, 'application/json', '{"x": ['),
  'wrong types': () => raw(KEY, 'application/json', '{"x": 1, "y": "z"}'),
  'invalid UTF-8': () => raw(KEY, 'application/json', new Uint8Array([0x7b, 0x22, 0xff, 0xfe, 0x22, 0x7d])),
  'invalid UTF-8 in the key': () => rawPath('plugin%3Awindow%7C%FF%FE', 'application/json', '{}'),
  'deep nesting': () => raw(KEY, 'application/json', '['.repeat(200000) + ']'.repeat(200000)),
  '64 MiB payload': () => raw(KEY, 'application/octet-stream', new Uint8Array(64 * 1024 * 1024)),
  'unknown media type': () => raw(KEY, 'text/html', '<p>'),
  'a GET of the scheme': async () => {
    const response = await fetch(IPC + encodeURIComponent(KEY));
    return { status: response.status, text: (await response.text()).slice(0, 200) };
  },
};

// Channel answers come back as scripts calling the page's callbacks; these
// messages name none, junk ids, or are no call at all.
function channelJunk() {
  const channel = window.webkit.messageHandlers.ipc;
  channel.postMessage('{not json');
  channel.postMessage(42);
  channel.postMessage({ cmd: KEY });
  channel.postMessage(JSON.stringify({ cmd: KEY, callback: 4294967295, error: 4294967294, payload: {} }));
  channel.postMessage(JSON.stringify({ cmd: KEY, callback: -1, error: 'x', payload: 'not an object' }));
  channel.postMessage(JSON.stringify({ cmd: 7, callback: 11, error: 12, payload: {} }));
  channel.postMessage('x'.repeat(20 * 1024 * 1024));
}

// `total` refused calls through the page's own bridge, `inFlight` at a time.
async function flood(total, inFlight) {
  let next = 0;
  let refused = 0;
  let other = 0;
  const worker = async () => {
    while (next < total) {
      next += 1;
      try {
        await window.__SHELL_INTERNALS__.invoke(KEY, {});
        other += 1;
      } catch (error) {
        if (error === `Command ${KEY} not allowed by ACL`) refused += 1; else other += 1;
      }
    }
  };
  const started = performance.now();
  await Promise.all(Array.from({ length: inFlight }, worker));
  return { total, refused, other, ms: performance.now() - started };
}

async function roundTrip() {
  const started = performance.now();
  let error = null;
  try {
    await window.__SHELL_INTERNALS__.invoke('plugin:app|version', {});
  } catch (reason) {
    error = String(reason);
  }
  return { ms: performance.now() - started, error };
}

window.addEventListener('load', async () => {
  const { floodCalls = 100000, floodInFlight = 32 } = await (await fetch('/probe-data')).json();
  for (const [name, run] of Object.entries(requests)) await report({ kind: 'hostile', name, ...await timed(run) });
  channelJunk();
  await report({ kind: 'hostile', name: 'channel junk', afterwards: await roundTrip() });
  await report({ kind: 'flood', ...await flood(floodCalls, floodInFlight) });
  await report({ kind: 'after-hostile', ...await roundTrip() });
});
