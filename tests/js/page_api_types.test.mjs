// Page-side types of the page API: unit conversions, native results turned
// into page objects, base directories, path constants, menu item kinds.
import assert from "node:assert/strict";
import { test } from "node:test";

import { pageWithApi, wire } from "./harness.mjs";

test("sizes and positions convert between logical and physical pixels", () => {
  const { api } = pageWithApi();
  const { LogicalSize, PhysicalSize, LogicalPosition, PhysicalPosition, Size, Position } = api.dpi;
  const cases = [
    [new LogicalSize(100, 50).toPhysical(1.5), PhysicalSize, { width: 150, height: 75 }],
    [new LogicalSize(1.3, 2.5).toPhysical(2), PhysicalSize, { width: 3, height: 5 }],
    [new PhysicalSize(300, 150).toLogical(2), LogicalSize, { width: 150, height: 75 }],
    [new PhysicalSize(2560, 1600).toLogical(1.25), LogicalSize, { width: 2048, height: 1280 }],
    [new LogicalPosition(10, -4).toPhysical(1.25), PhysicalPosition, { x: 13, y: -5 }],
    [new PhysicalPosition(30, 15).toLogical(3), LogicalPosition, { x: 10, y: 5 }],
    [new Size(new PhysicalSize(200, 100)).toLogical(2), LogicalSize, { width: 100, height: 50 }],
    [new Size(new LogicalSize(200, 100)).toLogical(2), LogicalSize, { width: 200, height: 100 }],
    [new Position(new LogicalPosition(1, 2)).toPhysical(2), PhysicalPosition, { x: 2, y: 4 }],
  ];
  for (const [value, cls, fields] of cases) {
    assert.equal(value.constructor, cls);
    assert.deepEqual(wire(value), fields);
  }
  assert.equal(new LogicalSize(1, 1).type, "Logical");
  assert.equal(new PhysicalPosition(1, 1).type, "Physical");
});

test("geometry answers come back as physical sizes and positions", async () => {
  const monitor = {
    name: "screen",
    scaleFactor: 2,
    position: { x: 0, y: 0 },
    size: { width: 3840, height: 2160 },
    workArea: { position: { x: 0, y: 40 }, size: { width: 3840, height: 2120 } },
  };
  const { api } = pageWithApi((cmd) =>
    ({
      "plugin:window|inner_size": { width: 2560, height: 1600 },
      "plugin:window|outer_position": { x: 4, y: 8 },
      "plugin:window|primary_monitor": monitor,
      "plugin:window|current_monitor": null,
    })[cmd] ?? null,
  );
  const win = api.window.getCurrentWindow();
  const size = await win.innerSize();
  assert.equal(size.constructor, api.dpi.PhysicalSize);
  assert.deepEqual(wire(size.toLogical(2)), { width: 1280, height: 800 });
  assert.equal((await win.outerPosition()).constructor, api.dpi.PhysicalPosition);

  const primary = await api.window.primaryMonitor();
  assert.equal(primary.size.constructor, api.dpi.PhysicalSize);
  assert.equal(primary.workArea.position.constructor, api.dpi.PhysicalPosition);
  assert.deepEqual(wire(primary), monitor);
  assert.equal(await api.window.currentMonitor(), null);
});

test("the current window and web view are those the bridge's metadata names", () => {
  const { api, bridge } = pageWithApi();
  bridge.internals.metadata = { currentWindow: { label: "w" }, currentWebview: { windowLabel: "w", label: "v" } };
  assert.equal(api.window.getCurrentWindow().label, "w");
  const webview = api.webview.getCurrentWebview();
  assert.deepEqual([webview.label, webview.window.label], ["v", "w"]);
  assert.equal(api.webviewWindow.getCurrentWebviewWindow().label, "v");
});

test("lists of windows and web views become page objects", async () => {
  const { api } = pageWithApi((cmd) =>
    ({
      "plugin:window|get_all_windows": ["main", "second"],
      "plugin:webview|get_all_webviews": [
        { windowLabel: "main", label: "main" },
        { windowLabel: "main", label: "side" },
      ],
    })[cmd],
  );
  assert.deepEqual((await api.window.getAllWindows()).map((w) => w.label), ["main", "second"]);
  assert.equal((await api.window.Window.getByLabel("second")).constructor, api.window.Window);
  assert.equal(await api.window.Window.getByLabel("third"), null);
  const webviews = await api.webview.getAllWebviews();
  assert.deepEqual(webviews.map((w) => [w.window.label, w.label]), [["main", "main"], ["main", "side"]]);
  // Only a web view filling a window of its own label is a web view window.
  assert.deepEqual((await api.webviewWindow.getAllWebviewWindows()).map((w) => w.label), ["main"]);
});

test("a refused creation rejects `created` and nothing else", async () => {
  const { api } = pageWithApi(() => {
    throw "Command plugin:window|create not allowed by ACL";
  });
  const unhandled = [];
  const onUnhandled = (reason) => unhandled.push(reason);
  process.on("unhandledRejection", onUnhandled);
  try {
    const win = new api.window.Window("second");
    await assert.rejects(win.created, (error) => error === "Command plugin:window|create not allowed by ACL");
    new api.webview.Webview(win, "side");
    new api.webviewWindow.WebviewWindow("popup");
    await new Promise((resolve) => setTimeout(resolve, 10));
    assert.deepEqual(unhandled, []);
  } finally {
    process.off("unhandledRejection", onUnhandled);
  }
});

test("every base directory function resolves its own directory", async () => {
  const { api, bridge } = pageWithApi();
  // The numbers the native side knows the directories by.
  const directories = {
    audioDir: 1, cacheDir: 2, configDir: 3, dataDir: 4, localDataDir: 5, documentDir: 6, downloadDir: 7,
    pictureDir: 8, publicDir: 9, videoDir: 10, resourceDir: 11, tempDir: 12, appConfigDir: 13, appDataDir: 14,
    appLocalDataDir: 15, appCacheDir: 16, appLogDir: 17, desktopDir: 18, executableDir: 19, fontDir: 20,
    homeDir: 21, runtimeDir: 22, templateDir: 23,
  };
  for (const [fn, number] of Object.entries(directories)) {
    bridge.calls.length = 0;
    await api.path[fn]();
    assert.deepEqual(wire(bridge.calls), [{ cmd: "plugin:path|resolve_directory", args: { directory: number } }], fn);
  }
  assert.deepEqual(Object.values(api.path.BaseDirectory).sort((a, b) => a - b), Object.values(directories).sort((a, b) => a - b));
});

test("path separator and delimiter come from the shell's path constants", () => {
  for (const constants of [{ sep: "\\", delimiter: ";" }, { sep: "/", delimiter: ":" }]) {
    const { api, bridge } = pageWithApi();
    bridge.internals.path = constants;
    assert.deepEqual([api.path.sep(), api.path.delimiter()], [constants.sep, constants.delimiter]);
  }
});

test("menu items the native side describes become objects of their kind", async () => {
  const { api } = pageWithApi((cmd) =>
    cmd === "plugin:menu|items"
      ? [[1, "a", "MenuItem"], [2, "b", "Check"], [3, "c", "Icon"], [4, "d", "Predefined"], [5, "e", "Submenu"], [6, "f", "Menu"]]
      : null,
  );
  const items = await new api.menu.Menu(9, "m").items();
  const { MenuItem, CheckMenuItem, IconMenuItem, PredefinedMenuItem, Submenu, Menu } = api.menu;
  assert.deepEqual(items.map((item) => item.constructor), [MenuItem, CheckMenuItem, IconMenuItem, PredefinedMenuItem, Submenu, Menu]);
  assert.deepEqual(items.map((item) => [item.rid, item.id, item.kind]), [
    [1, "a", "MenuItem"], [2, "b", "Check"], [3, "c", "Icon"], [4, "d", "Predefined"], [5, "e", "Submenu"], [6, "f", "Menu"],
  ]);
});

test("a menu item's action is called with the item's id through its channel", async () => {
  const { api, bridge } = pageWithApi((cmd) => (cmd === "plugin:menu|new" ? [1, "open"] : null));
  const activated = [];
  const item = await api.menu.MenuItem.new({ id: "open", text: "Open", action: (id) => activated.push(id) });
  const channel = bridge.calls[0].args.options.handler;
  assert.match(channel, /^__SHELL_CHANNEL__:\d+$/);
  bridge.internals.runCallback(Number(channel.split(":")[1]), { index: 0, message: item.id });
  assert.deepEqual(activated, ["open"]);
});

test("images are sent as paths, resource ids or lists of bytes", () => {
  const { api } = pageWithApi();
  const { transformImage, Image } = api.image;
  const bytes = new Uint8Array([0, 1, 2, 3, 4, 5]);
  const image = new Image(3);
  assert.equal(transformImage("/i.png"), "/i.png");
  assert.equal(transformImage(image), image);
  assert.equal(transformImage(undefined), null);
  assert.deepEqual(wire(transformImage(bytes)), [0, 1, 2, 3, 4, 5]);
  assert.deepEqual(wire(transformImage(bytes.subarray(2, 4))), [2, 3]);
  assert.deepEqual(wire(transformImage(bytes.buffer)), [0, 1, 2, 3, 4, 5]);
});
