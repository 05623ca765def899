// Event and channel delivery as the native side performs it: the listener
// bookkeeping the event module keeps in the page, the callback scripts that
// carry events and channel messages, and both under the page API.
import assert from "node:assert/strict";
import { test } from "node:test";

import { globalPageApi, settle, wire } from "../harness.mjs";
import { ipcScheme, jsonAnswer, rendered, shellPage } from "./shell_page.mjs";

// The script the native side runs to hand `value` to the page callback `id`.
const delivery = (id, value) => rendered("callback", id, JSON.stringify(value));

test("an event reaches its listener's handler as { event, id, payload }", () => {
  const { internals, run } = shellPage();
  const received = [];
  const handler = internals.transformCallback((event) => received.push(wire(event)));
  const events = [
    { event: "shell://drag-drop", id: 17, payload: { paths: ["/tmp/a\u2028b"], position: { x: 1, y: 2 } } },
    { event: "vault-sync", id: 18, payload: null },
  ];
  for (const event of events) run(delivery(handler, event));
  assert.deepEqual(received, events);
});

test("dropping a registered listener silences its handler before the native side hears of it", () => {
  const { page, internals, run } = shellPage();
  const received = [];
  const handler = internals.transformCallback((event) => received.push(event.id));
  const other = internals.transformCallback((event) => received.push(event.id));
  const events = page.__SHELL_EVENT_INTERNALS__;
  events.registerListener("update", 1, handler);
  events.registerListener("update", 2, other);

  events.unregisterListener("update", 1);
  run(delivery(handler, { event: "update", id: 1, payload: 0 }));
  run(delivery(other, { event: "update", id: 2, payload: 0 }));
  assert.deepEqual(received, [2]);
});

const UNKNOWN_LISTENERS = [
  ["an event never listened to", "never", 1],
  ["a listener id the event does not have", "update", 99],
  ["a listener of another event", "other", 1],
];

for (const [name, event, eventId] of UNKNOWN_LISTENERS) {
  test(`dropping ${name} changes nothing`, () => {
    const { page, internals, run } = shellPage();
    const received = [];
    const handler = internals.transformCallback((delivered) => received.push(delivered.id));
    page.__SHELL_EVENT_INTERNALS__.registerListener("update", 1, handler);
    assert.doesNotThrow(() => page.__SHELL_EVENT_INTERNALS__.unregisterListener(event, eventId));
    run(delivery(handler, { event: "update", id: 1, payload: 0 }));
    assert.deepEqual(received, [1]);
  });
}

// The page API on top of the real bridge.
function pageWithApi(answer) {
  const scheme = ipcScheme(answer);
  const shell = shellPage({ fetch: scheme.fetch });
  shell.run(globalPageApi());
  return { ...shell, api: shell.page.__SHELL__, requests: scheme.requests };
}

test("a page API channel takes out-of-order messages in index order and stops at its end", () => {
  const { api, run } = pageWithApi(() => jsonAnswer(null));
  const received = [];
  const channel = new api.core.Channel((message) => received.push(message));
  for (const index of [2, 0, 1]) run(delivery(channel.id, { index, message: `m${index}` }));
  run(delivery(channel.id, { index: 3, end: true }));
  run(delivery(channel.id, { index: 4, message: "after the end" }));
  assert.deepEqual(received, ["m0", "m1", "m2"]);
});

test("a page API listener gets delivered events until it unlistens", async () => {
  const { api, page, run, requests } = pageWithApi((request) =>
    jsonAnswer(request.url.endsWith("%7Clisten") ? 5 : null),
  );
  const received = [];
  const unlisten = await api.event.listen("vault-sync", (event) => received.push(wire(event)));
  const { handler } = JSON.parse(requests[0].body);
  // What the native side does when it registers the listener.
  page.__SHELL_EVENT_INTERNALS__.registerListener("vault-sync", 5, handler);
  run(delivery(handler, { event: "vault-sync", id: 5, payload: { done: true } }));
  await unlisten();
  run(delivery(handler, { event: "vault-sync", id: 5, payload: { done: "late" } }));
  await settle();
  assert.deepEqual(received, [{ event: "vault-sync", id: 5, payload: { done: true } }]);
  assert.deepEqual(JSON.parse(requests.at(-1).body), { event: "vault-sync", eventId: 5 });
});
