// The link opener's page API script: its read-only `opener` member and the
// commands it sends; a page without the page API stays untouched.
import assert from "node:assert/strict";
import { test } from "node:test";

import { builtScript, createPage, pageWithApi, run, wire } from "./harness.mjs";

const OPENER_PAGE_API = builtScript("OPENER_PAGE_API_SCRIPT");

function pageWithOpener(answer) {
  const context = pageWithApi(answer);
  run(context.page, OPENER_PAGE_API);
  return context;
}

test("without the page global the page is left as it was and nothing is raised", () => {
  for (const globals of [{}, { __SHELL__: undefined }, { __SHELL__: null }]) {
    const page = createPage(globals);
    const before = Object.getOwnPropertyNames(page).sort();
    assert.doesNotThrow(() => run(page, OPENER_PAGE_API));
    assert.deepEqual(Object.getOwnPropertyNames(page).sort(), before);
    assert.equal(page.__SHELL__, globals.__SHELL__);
  }
});

test("opener joins the twelve modules as a member the page can't replace", () => {
  const { page, api } = pageWithOpener();
  assert.equal(Object.keys(api).length, 13);
  const descriptor = Object.getOwnPropertyDescriptor(api, "opener");
  assert.equal(descriptor.writable, false);
  assert.equal(descriptor.configurable, false);
  const opener = api.opener;

  run(page, `__SHELL__.opener = { openUrl() {} }; delete __SHELL__.opener;`);
  assert.throws(() => run(page, `"use strict"; __SHELL__.opener = {};`), { name: "TypeError" });
  assert.throws(() => run(page, `Object.defineProperty(__SHELL__, "opener", { value: {} })`), { name: "TypeError" });
  assert.throws(() => run(page, `"use strict"; __SHELL__.opener.openUrl = () => {};`), { name: "TypeError" });
  assert.equal(api.opener, opener);
  assert.deepEqual(Object.keys(opener).sort(), ["openPath", "openUrl", "revealItemInDir"]);
});

test("each function sends its command with its arguments", async () => {
  const cases = [
    [(o) => o.openUrl("https://example.com/a", "firefox"), "plugin:opener|open_url", { url: "https://example.com/a", with: "firefox" }],
    [(o) => o.openUrl("mailto:a@example.com"), "plugin:opener|open_url", { url: "mailto:a@example.com" }],
    [(o) => o.openPath("/home/u/notes.txt", "gedit"), "plugin:opener|open_path", { path: "/home/u/notes.txt", with: "gedit" }],
    [(o) => o.openPath("/home/u"), "plugin:opener|open_path", { path: "/home/u" }],
    [(o) => o.revealItemInDir("/home/u/a.txt"), "plugin:opener|reveal_item_in_dir", { paths: ["/home/u/a.txt"] }],
    [(o) => o.revealItemInDir(["/a", "/b"]), "plugin:opener|reveal_item_in_dir", { paths: ["/a", "/b"] }],
    [(o) => o.revealItemInDir(["/only"]), "plugin:opener|reveal_item_in_dir", { paths: ["/only"] }],
  ];
  for (const [call, cmd, args] of cases) {
    const { api, bridge } = pageWithOpener();
    await call(api.opener);
    assert.deepEqual(wire(bridge.calls), [{ cmd, args }]);
  }
});

test("calls reject with the bridge's refusal, and go through the page API's mocks", async () => {
  const refusal = "Command plugin:opener|open_url not allowed by ACL";
  const { api, bridge } = pageWithOpener(() => {
    throw refusal;
  });
  await assert.rejects(api.opener.openUrl("https://example.com"), (error) => error === refusal);

  const mocked = [];
  api.mocks.mockIPC((cmd, args) => mocked.push([cmd, args]));
  await api.opener.revealItemInDir("/x");
  assert.deepEqual(wire(mocked), [["plugin:opener|reveal_item_in_dir", { paths: ["/x"] }]]);
  assert.equal(bridge.calls.length, 1);
});
