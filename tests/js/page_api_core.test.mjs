// The page API object and its core module: the twelve modules and their
// members, calls and their wire form, ordered channels, module listeners,
// file URLs and the shell marker.
import assert from "node:assert/strict";
import { test } from "node:test";

import { createPage, fakeBridge, globalPageApi, pageWithApi, run, wire } from "./harness.mjs";

// What each module must offer the page, by name.
const MEMBERS = {
  app: [
    "getName", "getVersion", "getIdentifier", "getShellVersion", "getBundleType", "defaultWindowIcon",
    "fetchDataStoreIdentifiers", "removeDataStore", "show", "hide", "setTheme", "setDockVisibility",
    "onBackButtonPress",
  ],
  core: [
    "invoke", "transformCallback", "Channel", "Resource", "PluginListener", "addPluginListener",
    "checkPermissions", "requestPermissions", "convertFileSrc", "isInsideShell", "SERIALIZE_TO_IPC_FN",
  ],
  dpi: ["LogicalPosition", "LogicalSize", "PhysicalPosition", "PhysicalSize", "Position", "Size"],
  event: ["emit", "emitTo", "listen", "once", "ShellEvent"],
  image: ["Image", "transformImage"],
  menu: [
    "Menu", "Submenu", "MenuItem", "CheckMenuItem", "IconMenuItem", "PredefinedMenuItem", "NativeIcon",
    "itemFromKind",
  ],
  mocks: ["mockIPC", "mockWindows", "mockConvertFileSrc", "clearMocks"],
  path: [
    "BaseDirectory", "appCacheDir", "appConfigDir", "appDataDir", "appLocalDataDir", "appLogDir", "audioDir",
    "cacheDir", "configDir", "dataDir", "desktopDir", "documentDir", "downloadDir", "executableDir", "fontDir",
    "homeDir", "localDataDir", "pictureDir", "publicDir", "resourceDir", "runtimeDir", "tempDir", "templateDir",
    "videoDir", "basename", "dirname", "extname", "isAbsolute", "join", "normalize", "resolve",
    "resolveResource", "sep", "delimiter",
  ],
  tray: ["TrayIcon"],
  webview: ["Webview", "getAllWebviews", "getCurrentWebview"],
  webviewWindow: ["WebviewWindow", "getAllWebviewWindows", "getCurrentWebviewWindow"],
  window: [
    "Window", "getCurrentWindow", "getAllWindows", "availableMonitors", "currentMonitor", "primaryMonitor",
    "monitorFromPoint", "cursorPosition", "CloseRequestedEvent", "Effect", "EffectState", "ProgressBarStatus",
    "UserAttentionType",
  ],
};

test("the page global holds exactly the twelve modules, each with its members", () => {
  const { api } = pageWithApi();
  assert.deepEqual(Object.keys(api).sort(), Object.keys(MEMBERS).sort());
  for (const [module, names] of Object.entries(MEMBERS)) {
    for (const name of names) assert.notEqual(api[module][name], undefined, `${module}.${name}`);
  }
});

test("the page-level variable holds the same object, and every load builds a new one", () => {
  const { page, api } = pageWithApi();
  assert.equal(run(page, "__SHELL_PAGE_API__"), api);
  run(page, globalPageApi());
  assert.notEqual(page.__SHELL__, api);
  assert.equal(run(page, "__SHELL_PAGE_API__"), page.__SHELL__);
});

test("invoke passes command, arguments and options on and settles as the bridge does", async () => {
  const refusal = "Command plugin:app|name not allowed by ACL";
  const { api, bridge } = pageWithApi((cmd) => {
    if (cmd === "plugin:app|name") throw refusal;
    return "answer";
  });
  const options = { headers: { a: "b" } };
  assert.equal(await api.core.invoke("plugin:x|y", { n: 1 }, options), "answer");
  assert.deepEqual(wire(bridge.calls[0]), { cmd: "plugin:x|y", args: { n: 1 }, options });
  await assert.rejects(api.app.getName(), (error) => error === refusal);
});

test("invoke sends the wire form of every object that supplies one, however deep", async () => {
  const { page, api, bridge } = pageWithApi();
  const key = api.core.SERIALIZE_TO_IPC_FN;
  const custom = (form) => ({ [key]: () => form });
  const bytes = new Uint8Array([1, 2]);
  class Opaque {}
  const opaque = new Opaque();
  await api.core.invoke("plugin:x|y", {
    top: custom("T"),
    list: [custom(1), { inner: custom({ nested: custom("N") }) }],
    bytes,
    opaque,
    plain: "text",
  });
  const args = bridge.calls[0].args;
  assert.deepEqual(wire(args), { top: "T", list: [1, { inner: { nested: "N" } }], bytes: { 0: 1, 1: 2 }, opaque: {}, plain: "text" });
  assert.equal(args.bytes, bytes, "binary data goes on as it is");
  assert.equal(args.opaque, opaque, "objects without a wire form go on as they are");

  await api.core.invoke("plugin:x|whole", custom({ replaced: true }));
  assert.deepEqual(wire(bridge.calls[1].args), { replaced: true });

  // Objects made inside the page serialise the same way.
  await run(page, `__SHELL__.core.invoke("plugin:x|page", { size: new __SHELL__.dpi.LogicalSize(2, 3) })`);
  assert.deepEqual(wire(bridge.calls[2].args), { size: { Logical: { width: 2, height: 3 } } });
});

test("a channel hands messages on strictly by index, holding early ones back", () => {
  const { api, bridge } = pageWithApi();
  const received = [];
  const channel = new api.core.Channel((message) => received.push(message));
  const send = (data) => bridge.internals.runCallback(channel.id, data);

  send({ index: 2, message: "c" });
  send({ index: 1, message: "b" });
  assert.deepEqual(received, []);
  send({ index: 0, message: "a" });
  assert.deepEqual(received, ["a", "b", "c"]);
  send({ index: 1, message: "b again" });
  send({ index: 3, message: "d" });
  assert.deepEqual(received, ["a", "b", "c", "d"]);
});

test("a channel drops its callback when the end marker's turn comes, not before", () => {
  const { api, bridge } = pageWithApi();
  const received = [];
  const channel = new api.core.Channel();
  channel.onmessage = (message) => received.push(message);
  const send = (data) => bridge.internals.runCallback(channel.id, data);

  send({ index: 0, message: "a" });
  send({ index: 2, end: true });
  assert.ok(bridge.callbacks.has(channel.id), "message 1 is still to come");
  send({ index: 1, message: "b" });
  assert.deepEqual(received, ["a", "b"]);
  assert.ok(!bridge.callbacks.has(channel.id));
});

test("a channel travels as its callback id", async () => {
  const { api, bridge } = pageWithApi();
  const channel = new api.core.Channel();
  await api.core.invoke("plugin:x|stream", { onEvent: channel });
  assert.deepEqual(wire(bridge.calls[0].args), { onEvent: `__SHELL_CHANNEL__:${channel.id}` });
  assert.equal(JSON.stringify(channel), `"__SHELL_CHANNEL__:${channel.id}"`);
});

test("addPluginListener registers through a channel, retrying with the other spelling", async (t) => {
  const cases = [
    { name: "first spelling answers", refused: [], sent: ["register_listener"] },
    { name: "first spelling refused", refused: ["register_listener"], sent: ["register_listener", "registerListener"] },
  ];
  for (const { name, refused, sent } of cases) {
    await t.test(name, async () => {
      const { api, bridge } = pageWithApi((cmd) => {
        if (refused.some((command) => cmd === `plugin:geo|${command}`)) throw new Error("unknown command");
        return null;
      });
      const received = [];
      const listener = await api.core.addPluginListener("geo", "moved", (message) => received.push(message));
      assert.deepEqual(bridge.calls.map((c) => c.cmd), sent.map((command) => `plugin:geo|${command}`));
      for (const call of bridge.calls) {
        assert.deepEqual(wire(call.args), { event: "moved", handler: `__SHELL_CHANNEL__:${listener.channelId}` });
      }
      bridge.internals.runCallback(listener.channelId, { index: 0, message: { lat: 1 } });
      assert.deepEqual(wire(received), [{ lat: 1 }]);
      await listener.unregister();
      assert.ok(!bridge.callbacks.has(listener.channelId));
    });
  }
});

test("addPluginListener rejects with the second refusal and leaves no callback behind", async () => {
  const { api, bridge } = pageWithApi((cmd) => {
    throw `refused ${cmd}`;
  });
  await assert.rejects(api.core.addPluginListener("geo", "moved", () => {}), (error) => error === "refused plugin:geo|registerListener");
  assert.equal(bridge.callbacks.size, 0);
});

test("convertFileSrc uses the asset protocol unless told otherwise", () => {
  const { api } = pageWithApi();
  assert.equal(api.core.convertFileSrc("/home/u/a b.png"), "asset://localhost/%2Fhome%2Fu%2Fa%20b.png");
  assert.equal(api.core.convertFileSrc("/v.mp4", "stream"), "stream://localhost/%2Fv.mp4");
});

test("isInsideShell follows the shell's marker", () => {
  for (const [marker, expected] of [[true, true], [undefined, false], ["true", false]]) {
    const bridge = fakeBridge();
    const page = createPage({ isDesktopShell: marker, __SHELL_INTERNALS__: bridge.internals });
    run(page, globalPageApi());
    assert.equal(page.__SHELL__.core.isInsideShell(), expected, `marker ${marker}`);
  }
});

test("a resource closes through the resources module and travels as its id", async () => {
  const { api, bridge } = pageWithApi();
  const resource = new api.core.Resource(7);
  await api.core.invoke("plugin:x|use", { resource });
  await resource.close();
  assert.deepEqual(wire(bridge.calls), [
    { cmd: "plugin:x|use", args: { resource: 7 } },
    { cmd: "plugin:resources|close", args: { rid: 7 } },
  ]);
});
