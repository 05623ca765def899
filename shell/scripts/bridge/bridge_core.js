// The bridge core: invoke, the callback registry and asset URLs.
// Every call registers a result and an error callback under random 32-bit
// ids; the native side settles the call by running one of them.
const internals = window.__SHELL_INTERNALS__;
const callbacks = new Map();

function unusedId() {
  const id = new Uint32Array(1);
  do {
    window.crypto.getRandomValues(id);
  } while (callbacks.has(id[0]));
  return id[0];
}

function transformCallback(callback, once = false) {
  const id = unusedId();
  callbacks.set(id, (payload) => {
    if (once) callbacks.delete(id);
    return callback?.(payload);
  });
  return id;
}

function unregisterCallback(id) {
  callbacks.delete(id);
}

// An id nobody holds (a call already settled, a listener already dropped)
// is ignored: late answers are normal, not faults.
function runCallback(id, payload) {
  callbacks.get(id)?.(payload);
}

// Calls made before the transport exists wait here; the queue is checked
// every 50 ms and sent in order once the transport has arrived.
const waiting = [];
let waitTimer;

// The dispatcher is injected before the transport, so once the transport is
// there, the dispatcher is too.
const transportPresent = () => typeof internals.ipc === "function";

function flushWaiting() {
  if (!transportPresent()) return;
  clearInterval(waitTimer);
  waitTimer = undefined;
  for (const message of waiting.splice(0)) internals.postMessage(message);
}

function send(message) {
  if (transportPresent()) {
    internals.postMessage(message);
    return;
  }
  waiting.push(message);
  waitTimer ??= setInterval(flushWaiting, 50);
}

function invoke(cmd, args = {}, options) {
  return new Promise((resolve, reject) => {
    const callback = transformCallback((result) => {
      unregisterCallback(error);
      resolve(result);
    }, true);
    const error = transformCallback((reason) => {
      unregisterCallback(callback);
      reject(reason);
    }, true);
    send({ cmd, callback, error, payload: args, options });
  });
}

function convertFileSrc(filePath, protocol = "asset") {
  return `${protocol}://localhost/${encodeURIComponent(filePath)}`;
}

Object.assign(internals, { invoke, transformCallback, unregisterCallback, runCallback, convertFileSrc });
