// The bridge scripts as a whole: the marker and bridge object, the labels
// and path constants the native side fills in, and prototype freezing only
// on request.
import assert from "node:assert/strict";
import { test } from "node:test";

import { wire } from "../harness.mjs";
import { bridgeScripts, shellPage } from "./shell_page.mjs";

test("the page is marked and gets a bridge object with an empty module table", () => {
  const { page, internals } = shellPage();
  assert.equal(page.isDesktopShell, true);
  assert.deepEqual(wire(internals.plugins), {});
  assert.equal(typeof internals.invoke, "function");
});

test("a bridge object the page already has is kept and extended, not replaced", () => {
  const existing = { plugins: { mine: 1 }, ownMember: "kept" };
  const { page } = shellPage({ globals: { __SHELL_INTERNALS__: existing } });
  assert.equal(page.__SHELL_INTERNALS__, existing);
  assert.equal(existing.ownMember, "kept");
  assert.deepEqual(existing.plugins, { mine: 1 });
  assert.equal(typeof existing.invoke, "function");
});

const LABELS = [
  ["plain", "main", "main"],
  ["quotes and backslashes", 'a"b\'c\\d', "\\\""],
  ["a script end tag", "</script><script>window.hijacked=1</script>", "<!--"],
  ["line and paragraph separators", "a\u2028b", "c\u2029d"],
  ["control characters", "tab\there\nnew\u0001", "\r\u007f"],
  ["non-ASCII", "Ωmega ✓ 🌲", "ünïcødé"],
];

for (const [name, windowLabel, webviewLabel] of LABELS) {
  test(`labels with ${name} reach the metadata unchanged`, () => {
    const scripts = bridgeScripts({ windowLabel, webviewLabel });
    const { page, internals } = shellPage({ scripts });
    assert.deepEqual(wire(internals.metadata), {
      currentWindow: { label: windowLabel },
      currentWebview: { windowLabel, label: webviewLabel },
    });
    assert.equal(page.hijacked, undefined);
    // Older engines end a line at U+2028 and U+2029, even inside a string.
    assert.doesNotMatch(scripts.join("\n"), /[\u2028\u2029]/);
  });
}

for (const [sep, delimiter] of [["/", ":"], ["\\", ";"]]) {
  test(`path constants ${JSON.stringify(sep)} and ${JSON.stringify(delimiter)} are recorded`, () => {
    const { internals } = shellPage({ scripts: bridgeScripts({ sep, delimiter }) });
    assert.deepEqual(wire(internals.path), { sep, delimiter });
  });
}

test("the object prototype is frozen only when the configuration asks for it", () => {
  const plain = bridgeScripts();
  const freezing = bridgeScripts({ freeze: true });
  assert.equal(freezing.length, plain.length + 1);
  assert.deepEqual(freezing.slice(0, plain.length), plain);

  const open = shellPage({ scripts: plain });
  assert.equal(open.run("Object.isFrozen(Object.prototype)"), false);
  open.run("Object.prototype.polluted = 1");
  assert.equal(open.run("({}).polluted"), 1);

  const frozen = shellPage({ scripts: freezing });
  assert.equal(frozen.run("Object.isFrozen(Object.prototype)"), true);
  assert.throws(() => frozen.run('"use strict"; Object.prototype.polluted = 1'), { name: "TypeError" });
  assert.equal(frozen.run("({}).polluted"), undefined);
});
