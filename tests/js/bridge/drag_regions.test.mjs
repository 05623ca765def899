// Drag regions: which presses move the window or toggle maximisation, and
// that the bridge's refusal of either stays quiet.
import assert from "node:assert/strict";
import { test } from "node:test";

import { settle } from "../harness.mjs";
import { ipcScheme, jsonAnswer, shellPage } from "./shell_page.mjs";

const ELEMENT = 1;
const DOCUMENT = 9;

// A chain of nodes, outermost first: each entry is the drag-region
// attribute's value, or null for none. The press lands on the last one.
function nodeChain(values) {
  let parentElement = null;
  for (const value of values) {
    const getAttribute = (name) => (name === "data-shell-drag-region" ? value : null);
    parentElement = { nodeType: ELEMENT, parentElement, getAttribute };
  }
  return parentElement;
}

const START = "plugin:window|start_dragging";
const TOGGLE = "plugin:window|internal_toggle_maximize";

const PRESSES = [
  ["left press on a region with an empty value", [""], 0, 1, START],
  ["left press on a region marked true", ["true"], 0, 1, START],
  ["left press on a region with any other value", ["titlebar"], 0, 1, START],
  ["left press inside a region", ["", null, null], 0, 1, START],
  ["double click on a region", [""], 0, 2, TOGGLE],
  ["left press on a region marked false", ["false"], 0, 1, null],
  ["left press on an opted-out child of a region", ["", "false"], 0, 1, null],
  ["left press inside an opted-out child of a region", ["", "false", null], 0, 1, null],
  ["left press on a region inside an opted-out element", ["false", ""], 0, 1, START],
  ["left press outside any region", [null, null], 0, 1, null],
  ["middle press on a region", [""], 1, 1, null],
  ["right press on a region", [""], 2, 1, null],
  ["right double click on a region", [""], 2, 2, null],
  ["triple click on a region", [""], 0, 3, null],
];

for (const [name, chain, button, detail, command] of PRESSES) {
  test(`${name} ${command ? `invokes ${command}` : "invokes nothing"}`, async () => {
    const scheme = ipcScheme(() => jsonAnswer(null));
    const { dispatch } = shellPage({ fetch: scheme.fetch });
    let prevented = false;
    dispatch("mousedown", { button, detail, target: nodeChain(chain), preventDefault: () => (prevented = true) });
    await settle();
    const sent = scheme.requests.map(({ url }) => decodeURIComponent(url.slice("ipc://localhost/".length)));
    assert.deepEqual(sent, command ? [command] : []);
    assert.equal(prevented, command !== null, "only a press that acts keeps its default from starting a selection");
  });
}

test("a press whose target is the document itself invokes nothing", async () => {
  const scheme = ipcScheme(() => jsonAnswer(null));
  const { dispatch } = shellPage({ fetch: scheme.fetch });
  const target = { nodeType: DOCUMENT, parentElement: null };
  dispatch("mousedown", { button: 0, detail: 1, target, preventDefault() {} });
  await settle();
  assert.equal(scheme.requests.length, 0);
});

for (const [name, answer] of [
  ["refuses", () => jsonAnswer("Command plugin:window|start_dragging not allowed by ACL", 403)],
  ["cannot be reached", () => Promise.reject(new TypeError("Load failed"))],
]) {
  test(`when the bridge ${name}, the press raises no unhandled rejection`, async () => {
    const unhandled = [];
    const record = (reason) => unhandled.push(reason);
    process.on("unhandledRejection", record);
    try {
      const scheme = ipcScheme(answer);
      const { dispatch } = shellPage({ fetch: scheme.fetch, globals: { webkit: undefined } });
      for (const detail of [1, 2]) {
        dispatch("mousedown", { button: 0, detail, target: nodeChain([""]), preventDefault() {} });
      }
      await settle();
      await new Promise((resolve) => setTimeout(resolve, 10));
      assert.equal(scheme.requests.length, 2);
      assert.deepEqual(unhandled, []);
    } finally {
      process.off("unhandledRejection", record);
    }
  });
}
