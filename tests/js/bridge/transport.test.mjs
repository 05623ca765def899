// The ipc-scheme transport: how payloads are encoded, where requests go and
// how answers settle the call.
import assert from "node:assert/strict";
import { test } from "node:test";

import { wire } from "../harness.mjs";
import { ipcScheme, jsonAnswer, shellPage } from "./shell_page.mjs";

const answer = (body, contentType) => new Response(body, { headers: { "Content-Type": contentType } });

function pageWithScheme(answerOf = () => jsonAnswer(null)) {
  const scheme = ipcScheme(answerOf);
  return { ...shellPage({ fetch: scheme.fetch }), requests: scheme.requests };
}

test("a call is a POST to the ipc scheme with the command key as its encoded path", () => {
  const { internals, requests } = pageWithScheme();
  void internals.invoke("plugin:window|start_dragging");
  void internals.invoke("plugin:__SHELL_CHANNEL__|fetch");
  assert.deepEqual(
    requests.map(({ method, url }) => [method, url]),
    [
      ["POST", "ipc://localhost/plugin%3Awindow%7Cstart_dragging"],
      ["POST", "ipc://localhost/plugin%3A__SHELL_CHANNEL__%7Cfetch"],
    ],
  );
});

// Payloads made inside the page, as the page would make them.
const BINARY = [
  ["an ArrayBuffer", "new Uint8Array([1, 2, 255]).buffer"],
  ["a Uint8Array", "new Uint8Array([1, 2, 255])"],
  ["a view on part of a buffer", "new Uint8Array(new Uint8Array([9, 1, 2, 255, 9]).buffer, 1, 3)"],
  ["a DataView", "new DataView(new Uint8Array([1, 2, 255]).buffer)"],
];

for (const [name, source] of BINARY) {
  test(`${name} is sent as it is, as application/octet-stream`, () => {
    const { internals, requests, run } = pageWithScheme();
    const payload = run(source);
    void internals.invoke("plugin:image|from_bytes", payload);
    assert.equal(requests[0].contentType, "application/octet-stream");
    assert.equal(requests[0].body, payload);
  });
}

const JSON_PAYLOADS = [
  ["an object", "({ label: 'main', size: { width: 1 } })", { label: "main", size: { width: 1 } }],
  ["an array of numbers", "[1, 2, 255]", [1, 2, 255]],
  ["a string", "'text'", "text"],
  ["null", "null", null],
  [
    "binary values nested in an object, as byte arrays",
    "({ a: new Uint8Array([1, 2]), b: new Uint16Array([258]).buffer })",
    { a: [1, 2], b: [2, 1] },
  ],
  [
    "a nested view on part of a buffer, as its own bytes",
    "({ part: new Uint8Array([9, 1, 2, 9]).subarray(1, 3) })",
    { part: [1, 2] },
  ],
  ["a map, as an object", "({ m: new Map([['k', 1]]) })", { m: { k: 1 } }],
  [
    "objects that name their own wire form, nested too",
    `({
      rid: { __SHELL_TO_IPC_KEY__() { return 42; } },
      list: [{ __SHELL_TO_IPC_KEY__: () => ({ inner: { __SHELL_TO_IPC_KEY__: () => 'deep' } }) }],
    })`,
    { rid: 42, list: [{ inner: "deep" }] },
  ],
];

for (const [name, source, sent] of JSON_PAYLOADS) {
  test(`${name} is sent as application/json`, () => {
    const { internals, requests, run } = pageWithScheme();
    void internals.invoke("plugin:test|cmd", run(source));
    assert.equal(requests[0].contentType, "application/json");
    assert.deepEqual(JSON.parse(requests[0].body), sent);
  });
}

test("headers given in the call options go along; the content type is the transport's", () => {
  const { internals, requests } = pageWithScheme();
  void internals.invoke("plugin:test|cmd", {}, { headers: { "X-Shell-Test": "yes", "Content-Type": "text/plain" } });
  assert.equal(requests[0].headers.get("X-Shell-Test"), "yes");
  assert.equal(requests[0].contentType, "application/json");
});

const ANSWERS = [
  ["200 with JSON", () => jsonAnswer({ width: 1280 }), "resolves", { width: 1280 }],
  [
    "200 with JSON and a charset",
    () => answer('"ok"', "application/json; charset=utf-8"),
    "resolves",
    "ok",
  ],
  ["200 with plain text", () => answer("plain", "text/plain"), "resolves", "plain"],
  [
    "403 with a JSON message",
    () => jsonAnswer("Command plugin:test|cmd not allowed by ACL", 403),
    "rejects",
    "Command plugin:test|cmd not allowed by ACL",
  ],
  ["500 with a JSON message", () => jsonAnswer("it failed", 500), "rejects", "it failed"],
  ["201, which is not 200", () => jsonAnswer("created", 201), "rejects", "created"],
];

for (const [name, answerOf, outcome, value] of ANSWERS) {
  test(`an answer of ${name} ${outcome} the call with the decoded body`, async () => {
    const { internals } = pageWithScheme(answerOf);
    const call = internals.invoke("plugin:test|cmd");
    if (outcome === "resolves") assert.deepEqual(wire(await call), value);
    else {
      await assert.rejects(call, (reason) => {
        assert.deepEqual(reason, value);
        return true;
      });
    }
  });
}

test("an application/octet-stream answer resolves to an ArrayBuffer of its bytes", async () => {
  const bytes = new Uint8Array([0, 1, 128, 255]);
  const { internals } = pageWithScheme(() => answer(bytes, "application/octet-stream"));
  const result = await internals.invoke("plugin:image|rgba");
  assert.ok(result instanceof ArrayBuffer);
  assert.deepEqual(new Uint8Array(result), bytes);
});

test("faults on the page's side reject the call instead of escaping", async () => {
  const { internals, run } = pageWithScheme(() => answer("{not json", "application/json"));
  // Errors made inside the page belong to its realm: compare by name.
  await assert.rejects(internals.invoke("plugin:test|cmd"), { name: "SyntaxError" });
  const cyclic = run("const o = {}; o.self = o; o");
  await assert.rejects(internals.invoke("plugin:test|cmd", cyclic), { name: "TypeError" });
});
