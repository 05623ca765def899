// Events in the page API: listening and its end, one-off listeners, the
// shell's event names, and the window events built on them.
import assert from "node:assert/strict";
import { test } from "node:test";

import { pageWithApi, settle, wire } from "./harness.mjs";

// The fake native side numbers listeners from 100 and remembers their
// callbacks, so that a test can deliver events to them.
function pageWithEvents() {
  let nextEventId = 100;
  const listeners = [];
  const context = pageWithApi((cmd, args) => {
    if (cmd !== "plugin:event|listen") return null;
    listeners.push({ ...args, eventId: nextEventId });
    return nextEventId++;
  });
  const deliver = (event, payload) => {
    for (const listener of listeners.filter((l) => l.event === event)) {
      context.bridge.internals.runCallback(listener.handler, { event, id: listener.eventId, payload });
    }
  };
  return { ...context, listeners, deliver };
}

test("listen registers a callback; its unlisten function drops it on both sides", async () => {
  const { api, bridge, deliver } = pageWithEvents();
  const received = [];
  const unlisten = await api.event.listen("saved", (event) => received.push(event.payload));
  assert.deepEqual(wire(bridge.calls[0].args), { event: "saved", target: { kind: "Any" }, handler: 1 });
  deliver("saved", "one");
  assert.deepEqual(received, ["one"]);

  await unlisten();
  assert.deepEqual(bridge.unregisteredListeners, [["saved", 100]]);
  assert.deepEqual(wire(bridge.calls[1]), { cmd: "plugin:event|unlisten", args: { event: "saved", eventId: 100 } });
});

test("a refused listen leaves no callback behind", async () => {
  const { api, bridge } = pageWithApi(() => {
    throw "Command plugin:event|listen not allowed by ACL";
  });
  await assert.rejects(api.event.listen("saved", () => {}));
  assert.equal(bridge.callbacks.size, 0);
});

test("once hands on the first event only and then stops listening", async () => {
  const { api, bridge, deliver } = pageWithEvents();
  const received = [];
  await api.event.once("saved", (event) => received.push(event.payload), { target: "main" });
  assert.deepEqual(wire(bridge.calls[0].args.target), { kind: "AnyLabel", label: "main" });
  deliver("saved", 1);
  deliver("saved", 2);
  await settle();
  assert.deepEqual(received, [1]);
  assert.deepEqual(bridge.unregisteredListeners, [["saved", 100]]);
  assert.equal(bridge.calls.at(-1).cmd, "plugin:event|unlisten");
});

test("the shell's built-in events are named in its own namespace", () => {
  const { api } = pageWithApi();
  const names = Object.values(api.event.ShellEvent);
  for (const name of [
    "shell://resize", "shell://move", "shell://close-requested", "shell://destroyed", "shell://focus",
    "shell://blur", "shell://scale-change", "shell://theme-changed",
    "shell://drag-enter", "shell://drag-over", "shell://drag-drop", "shell://drag-leave",
  ]) {
    assert.ok(names.includes(name), name);
  }
  assert.ok(Object.isFrozen(api.event.ShellEvent));
});

test("windows and web views listen to events sent to their own label", async () => {
  const { api, bridge } = pageWithEvents();
  const targets = [
    [new api.window.Window("main", { skip: true }), { kind: "Window", label: "main" }],
    [new api.webview.Webview(null, "side", { skip: true }), { kind: "Webview", label: "side" }],
    [new api.webviewWindow.WebviewWindow("popup", { skip: true }), { kind: "WebviewWindow", label: "popup" }],
  ];
  for (const [object, target] of targets) {
    bridge.calls.length = 0;
    await object.listen("saved", () => {});
    assert.deepEqual(wire(bridge.calls[0].args.target), target);
  }
});

test("a close request destroys the window unless the handler prevents it", async () => {
  for (const prevent of [false, true]) {
    const { api, bridge, deliver } = pageWithEvents();
    const win = api.window.getCurrentWindow();
    await win.onCloseRequested((request) => {
      if (prevent) request.preventDefault();
    });
    bridge.calls.length = 0;
    deliver("shell://close-requested", null);
    await settle();
    assert.deepEqual(
      wire(bridge.calls),
      prevent ? [] : [{ cmd: "plugin:window|destroy", args: { label: "main" } }],
      `prevented: ${prevent}`,
    );
  }
});

test("window events arrive with sizes, positions and focus in page types", async () => {
  const { api, deliver } = pageWithEvents();
  const win = api.window.getCurrentWindow();
  const seen = [];
  await win.onResized(({ payload }) => seen.push(["resized", payload]));
  await win.onMoved(({ payload }) => seen.push(["moved", payload]));
  await win.onFocusChanged(({ payload }) => seen.push(["focused", payload]));
  await win.onDragDropEvent(({ payload }) => seen.push(["drag", payload]));
  deliver("shell://resize", { width: 800, height: 600 });
  deliver("shell://move", { x: 5, y: 6 });
  deliver("shell://focus", null);
  deliver("shell://blur", null);
  deliver("shell://drag-drop", { paths: ["/a.txt"], position: { x: 1, y: 2 } });
  deliver("shell://drag-leave", null);

  assert.equal(seen[0][1].constructor, api.dpi.PhysicalSize);
  assert.equal(seen[1][1].constructor, api.dpi.PhysicalPosition);
  assert.deepEqual(wire(seen), [
    ["resized", { width: 800, height: 600 }],
    ["moved", { x: 5, y: 6 }],
    ["focused", true],
    ["focused", false],
    ["drag", { type: "drop", paths: ["/a.txt"], position: { x: 1, y: 2 } }],
    ["drag", { type: "leave" }],
  ]);
});

test("unlistening a combined listener drops every part of it", async () => {
  const { api, bridge } = pageWithEvents();
  const unlisten = await api.window.getCurrentWindow().onDragDropEvent(() => {});
  await unlisten();
  assert.deepEqual(bridge.unregisteredListeners.map(([event]) => event).sort(), [
    "shell://drag-drop", "shell://drag-enter", "shell://drag-leave", "shell://drag-over",
  ]);
});

test("app.onBackButtonPress listens to the app module's back-button event", async () => {
  const { api, bridge } = pageWithApi();
  await api.app.onBackButtonPress(() => {});
  assert.equal(bridge.calls[0].cmd, "plugin:app|register_listener");
  assert.equal(bridge.calls[0].args.event, "back-button");
});
