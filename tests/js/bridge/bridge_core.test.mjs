// The bridge core: callback ids, the callback registry, invoke's messages
// and asset URLs.
import assert from "node:assert/strict";
import { test } from "node:test";

import { wire } from "../harness.mjs";
import { shellPage } from "./shell_page.mjs";

// A random source that hands out the given numbers in turn.
function scriptedCrypto(values) {
  const queue = [...values];
  return {
    drawn: () => values.length - queue.length,
    getRandomValues(array) {
      array[0] = queue.shift();
      return array;
    },
  };
}

test("callback ids are random 32-bit integers, all different", () => {
  const { internals } = shellPage();
  const ids = Array.from({ length: 500 }, () => internals.transformCallback(() => {}));
  assert.ok(ids.every((id) => Number.isInteger(id) && id >= 0 && id <= 0xffffffff));
  assert.equal(new Set(ids).size, ids.length);
  // Half of all 32-bit numbers are at or above 2^31; 500 draws all below it
  // would mean the top bit is never used.
  assert.ok(ids.some((id) => id >= 2 ** 31));
});

test("a random number already in use is drawn again", () => {
  const crypto = scriptedCrypto([7, 7, 7, 9]);
  const { internals } = shellPage({ crypto });
  assert.equal(internals.transformCallback(() => {}), 7);
  assert.equal(internals.transformCallback(() => {}), 9);
  assert.equal(crypto.drawn(), 4);
});

test("each call registers one result and one error callback and sends their ids", async () => {
  const messages = [];
  const { internals } = shellPage({ crypto: scriptedCrypto([11, 22, 33, 44]) });
  internals.ipc = (message) => messages.push(message);
  void internals.invoke("plugin:app|name", { a: 1 }, { headers: { X: "y" } });
  void internals.invoke("plugin:app|version");
  assert.deepEqual(wire(messages), [
    { cmd: "plugin:app|name", callback: 11, error: 22, payload: { a: 1 }, options: { headers: { X: "y" } } },
    { cmd: "plugin:app|version", callback: 33, error: 44, payload: {} },
  ]);
});

test("the result callback resolves the call and drops the error callback, and the reverse", async () => {
  const messages = [];
  const { internals } = shellPage();
  internals.ipc = (message) => messages.push(message);
  const resolved = internals.invoke("plugin:app|name");
  const rejected = internals.invoke("plugin:app|version");
  internals.runCallback(messages[0].callback, "Larchmoss-Zavud");
  internals.runCallback(messages[1].error, "Command plugin:app|version not allowed by ACL");
  assert.equal(await resolved, "Larchmoss-Zavud");
  await assert.rejects(rejected, (reason) => reason === "Command plugin:app|version not allowed by ACL");

  // Both callbacks of both calls are gone: late answers change nothing.
  for (const { callback, error } of messages) {
    internals.runCallback(callback, "late");
    internals.runCallback(error, "late");
  }
  assert.equal(await resolved, "Larchmoss-Zavud");
});

for (const settles of ["callback", "error"]) {
  test(`a call settled through its ${settles} callback frees both of its ids`, async () => {
    const crypto = scriptedCrypto([1, 2, 2, 1]);
    const { internals } = shellPage({ crypto });
    const messages = [];
    internals.ipc = (message) => messages.push(message);
    internals.invoke("plugin:app|name").catch(() => {});
    internals.runCallback(messages[0][settles], null);
    // Ids still in use would be drawn again; freed ones are taken at once.
    assert.equal(internals.transformCallback(() => {}), 2);
    assert.equal(internals.transformCallback(() => {}), 1);
    assert.equal(crypto.drawn(), 4);
  });
}

test("unknown callback ids are ignored without throwing", () => {
  const { internals } = shellPage();
  for (const id of [0, 1, 0xffffffff, -1, 1.5, "12", undefined, null]) {
    assert.doesNotThrow(() => internals.runCallback(id, { any: "payload" }));
  }
});

test("a once callback runs once; another runs until it is unregistered", () => {
  const { internals } = shellPage();
  const seen = [];
  const once = internals.transformCallback((value) => seen.push(["once", value]), true);
  const kept = internals.transformCallback((value) => seen.push(["kept", value]));
  for (const value of [1, 2]) {
    internals.runCallback(once, value);
    internals.runCallback(kept, value);
  }
  internals.unregisterCallback(kept);
  internals.runCallback(kept, 3);
  assert.deepEqual(seen, [["once", 1], ["kept", 1], ["kept", 2]]);
});

const FILE_SOURCES = [
  ["/home/u/pic.png", undefined, "asset://localhost/%2Fhome%2Fu%2Fpic.png"],
  ["/a b/ü#?.txt", undefined, "asset://localhost/%2Fa%20b%2F%C3%BC%23%3F.txt"],
  ["/srv/v.mp4", "stream", "stream://localhost/%2Fsrv%2Fv.mp4"],
];

for (const [path, protocol, url] of FILE_SOURCES) {
  test(`convertFileSrc(${JSON.stringify(path)}, ${protocol}) gives ${url}`, () => {
    const { internals } = shellPage();
    assert.equal(internals.convertFileSrc(path, protocol), url);
  });
}
