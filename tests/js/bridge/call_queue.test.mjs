// Calls made before the transport exists wait in a queue that is checked
// every 50 ms and sent, in order, once the transport has arrived.
import assert from "node:assert/strict";
import { test } from "node:test";

import { bridgeScripts, ipcScheme, jsonAnswer, SCRIPT, shellPage } from "./shell_page.mjs";

// Interval timers the test fires by hand.
function manualTimers() {
  const intervals = new Map();
  let next = 1;
  return {
    intervals,
    setInterval(callback, delay) {
      intervals.set(next, { callback, delay });
      return next++;
    },
    clearInterval(handle) {
      intervals.delete(handle);
    },
    fireAll() {
      for (const { callback } of [...intervals.values()]) callback();
    },
  };
}

test("calls wait for the transport, checked every 50 ms, and then go out in order", async () => {
  const scripts = bridgeScripts();
  const transport = scripts[SCRIPT.transport];
  const timers = manualTimers();
  const scheme = ipcScheme((request) => jsonAnswer(decodeURIComponent(request.url.split("/").pop())));
  const { internals, run } = shellPage({
    scripts: scripts.filter((script) => script !== transport),
    timers,
    fetch: scheme.fetch,
  });

  const calls = ["plugin:app|name", "plugin:app|version", "plugin:app|identifier"].map((cmd) => internals.invoke(cmd));
  // One poll for the whole queue, however many calls wait in it.
  assert.deepEqual([...timers.intervals.values()].map(({ delay }) => delay), [50]);

  timers.fireAll();
  timers.fireAll();
  assert.equal(scheme.requests.length, 0);

  run(transport);
  timers.fireAll();
  assert.equal(timers.intervals.size, 0, "the poll stops once the queue is sent");
  assert.deepEqual(await Promise.all(calls), ["plugin:app|name", "plugin:app|version", "plugin:app|identifier"]);
  assert.deepEqual(
    scheme.requests.map(({ url }) => url),
    [
      "ipc://localhost/plugin%3Aapp%7Cname",
      "ipc://localhost/plugin%3Aapp%7Cversion",
      "ipc://localhost/plugin%3Aapp%7Cidentifier",
    ],
  );
});

test("with real timers a waiting call goes out within one poll of the transport's arrival", async () => {
  const scripts = bridgeScripts();
  const transport = scripts[SCRIPT.transport];
  const scheme = ipcScheme(() => jsonAnswer("answered"));
  const { internals, run } = shellPage({
    scripts: scripts.filter((script) => script !== transport),
    fetch: scheme.fetch,
  });

  const call = internals.invoke("plugin:app|name");
  await new Promise((resolve) => setTimeout(resolve, 120));
  assert.equal(scheme.requests.length, 0);

  const arrived = performance.now();
  run(transport);
  assert.equal(await call, "answered");
  const waited = performance.now() - arrived;
  assert.ok(waited < 50 + 100, `sent ${waited.toFixed(1)} ms after the transport arrived`);
});

test("once the transport is there, calls go out at once without a poll", () => {
  const timers = manualTimers();
  const scheme = ipcScheme(() => jsonAnswer(null));
  const { internals } = shellPage({ timers, fetch: scheme.fetch });
  void internals.invoke("plugin:app|name");
  assert.equal(timers.intervals.size, 0);
  assert.equal(scheme.requests.length, 1);
});
