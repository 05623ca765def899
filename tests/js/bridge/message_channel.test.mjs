// The fallback: when the ipc scheme cannot be reached, calls go over the
// web view's script-message channel through the frozen window.ipc, and the
// native side answers with callback snippets.
import assert from "node:assert/strict";
import { test } from "node:test";

import { settle, wire } from "../harness.mjs";
import { ipcScheme, rendered, shellPage, unreachable } from "./shell_page.mjs";

function pageWithoutScheme() {
  const scheme = ipcScheme(unreachable);
  return { ...shellPage({ fetch: scheme.fetch }), requests: scheme.requests };
}

test("window.ipc is a frozen object the page cannot replace or change", () => {
  const { page, run } = shellPage();
  const ipc = page.ipc;
  assert.ok(Object.isFrozen(ipc));
  assert.throws(() => run('"use strict"; window.ipc = { postMessage() {} }'), { name: "TypeError" });
  assert.throws(() => run('"use strict"; window.ipc.postMessage = () => {}'), { name: "TypeError" });
  assert.throws(() => run('Object.defineProperty(window, "ipc", { value: {} })'), { name: "TypeError" });
  assert.equal(page.ipc, ipc);
});

test("window.ipc.postMessage hands the text to the web view's ipc message handler", () => {
  const { page, posted } = shellPage();
  page.ipc.postMessage('{"any":"text"}');
  assert.deepEqual(posted, ['{"any":"text"}']);
});

test("a call whose fetch fails goes out as a message naming its command, callbacks, payload and options", async () => {
  const { internals, posted, requests, run } = pageWithoutScheme();
  void internals.invoke("plugin:app|name", run("({ a: [1, 2], b: new Uint8Array([7]) })"), { headers: { H: "v" } });
  await settle();
  assert.equal(requests.length, 1);
  assert.equal(posted.length, 1);
  const message = JSON.parse(posted[0]);
  assert.deepEqual(Object.keys(message).sort(), ["callback", "cmd", "error", "options", "payload"]);
  assert.equal(message.cmd, "plugin:app|name");
  assert.ok(Number.isInteger(message.callback) && Number.isInteger(message.error));
  assert.notEqual(message.callback, message.error);
  assert.deepEqual(message.payload, { a: [1, 2], b: [7] });
  assert.deepEqual(message.options, { headers: { H: "v" } });
});

test("a binary payload goes over the message channel as its byte values", async () => {
  const { internals, posted, run } = pageWithoutScheme();
  void internals.invoke("plugin:image|from_bytes", run("new Uint8Array([0, 128, 255])"));
  await settle();
  assert.deepEqual(JSON.parse(posted[0]).payload, [0, 128, 255]);
});

const CALLBACK_ANSWERS = [
  ["an object", { label: "main", tricky: "</script>\u2028\"'\\" }],
  ["a string", "Command plugin:app|name not allowed by ACL"],
  ["null", null],
  ["a number", 4294967295],
];

for (const [name, value] of CALLBACK_ANSWERS) {
  test(`the native side's callback snippets settle the call with ${name}`, async () => {
    const { internals, posted, run } = pageWithoutScheme();
    const succeeding = internals.invoke("plugin:app|name");
    const failing = internals.invoke("plugin:app|version");
    await settle();
    const [first, second] = posted.map((text) => JSON.parse(text));
    run(rendered("callback", first.callback, JSON.stringify(value)));
    run(rendered("callback", second.error, JSON.stringify(value)));
    assert.deepEqual(wire(await succeeding), value);
    await assert.rejects(failing, (reason) => {
      assert.deepEqual(wire(reason), value);
      return true;
    });
  });
}

test("after the scheme failed once, later calls use the message channel straight away", async () => {
  const { internals, posted, requests } = pageWithoutScheme();
  void internals.invoke("plugin:app|name");
  await settle();
  void internals.invoke("plugin:app|version");
  void internals.invoke("plugin:app|identifier");
  await settle();
  assert.equal(requests.length, 1);
  assert.deepEqual(
    posted.map((text) => JSON.parse(text).cmd),
    ["plugin:app|name", "plugin:app|version", "plugin:app|identifier"],
  );
});

test("a call rejects when neither the scheme nor the message channel is there", async () => {
  const scheme = ipcScheme(unreachable);
  const { internals } = shellPage({ fetch: scheme.fetch, globals: { webkit: undefined } });
  await assert.rejects(internals.invoke("plugin:app|name"), { name: "TypeError" });
});
