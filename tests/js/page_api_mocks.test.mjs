// The mocks module: test doubles for the bridge inside the page, and their
// removal.
import assert from "node:assert/strict";
import { test } from "node:test";

import { createPage, globalPageApi, pageWithApi, run, wire } from "./harness.mjs";

const MOCKED = ["invoke", "transformCallback", "unregisterCallback", "runCallback"];

test("mockIPC answers every call inside the page until clearMocks", async () => {
  const { api, bridge } = pageWithApi();
  const originals = MOCKED.map((name) => bridge.internals[name]);
  const seen = [];
  api.mocks.mockIPC((cmd, args) => {
    seen.push([cmd, args]);
    if (cmd === "plugin:app|version") throw "no version";
    return `answer to ${cmd}`;
  });

  assert.equal(await api.app.getName(), "answer to plugin:app|name");
  await assert.rejects(api.app.getVersion(), (error) => error === "no version");
  await api.window.getCurrentWindow().setTitle("t");
  assert.deepEqual(wire(seen), [
    ["plugin:app|name", {}],
    ["plugin:app|version", {}],
    ["plugin:window|set_title", { label: "main", value: "t" }],
  ]);
  assert.deepEqual(bridge.calls, [], "nothing reached the real bridge");

  api.mocks.clearMocks();
  assert.deepEqual(MOCKED.map((name) => bridge.internals[name]), originals);
  await api.app.getName();
  assert.deepEqual(bridge.calls.map((c) => c.cmd), ["plugin:app|name"]);
});

test("under mockIPC, callbacks live in the page and events reach their listeners", async () => {
  const { api, bridge } = pageWithApi();
  const listens = [];
  api.mocks.mockIPC((cmd, args) => {
    if (cmd === "plugin:event|listen") listens.push(args);
    return 1;
  });
  const received = [];
  await api.event.listen("saved", (event) => received.push(event.payload));
  bridge.internals.runCallback(listens[0].handler, { event: "saved", id: 1, payload: "p" });
  assert.deepEqual(received, ["p"]);
  assert.equal(bridge.callbacks.size, 0, "the real bridge registered nothing");
});

test("mockWindows sets the current window until clearMocks", () => {
  const { api } = pageWithApi();
  api.mocks.mockWindows("editor");
  assert.equal(api.window.getCurrentWindow().label, "editor");
  assert.deepEqual([api.webview.getCurrentWebview().label, api.webview.getCurrentWebview().window.label], ["editor", "editor"]);
  api.mocks.clearMocks();
  assert.equal(api.window.getCurrentWindow().label, "main");
});

test("mockConvertFileSrc builds file URLs as the shell does on each system", () => {
  const { api } = pageWithApi();
  const cases = [
    ["windows", "C:\\a b.png", undefined, "http://asset.localhost/C%3A%5Ca%20b.png"],
    ["linux", "/a b.png", undefined, "asset://localhost/%2Fa%20b.png"],
    ["macos", "/v.mp4", "stream", "stream://localhost/%2Fv.mp4"],
  ];
  for (const [os, path, protocol, url] of cases) {
    api.mocks.mockConvertFileSrc(os);
    assert.equal(api.core.convertFileSrc(path, protocol), url);
  }
  api.mocks.clearMocks();
  assert.equal(api.core.convertFileSrc("/x"), "asset://localhost/%2Fx");
});

test("mocks work in a page without the bridge and leave none behind", async () => {
  const page = createPage();
  run(page, globalPageApi());
  const api = page.__SHELL__;
  api.mocks.mockIPC(() => 42);
  assert.equal(await api.core.invoke("plugin:x|y"), 42);
  api.mocks.clearMocks();
  assert.equal("__SHELL_INTERNALS__" in page, false);
});
