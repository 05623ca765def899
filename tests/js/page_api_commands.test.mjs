// Every command the page API can send: one table row per call, naming the
// command key that call must send and the arguments that go with it; and a
// check that the rows cover each module's full list of commands.
import assert from "node:assert/strict";
import { test } from "node:test";

import { pageWithApi, wire } from "./harness.mjs";

// The commands each module offers, as the shell's command modules name them.
const COMMANDS = {
  app: [
    "default_window_icon", "fetch_data_store_identifiers", "bundle_type", "identifier", "name", "shell_version",
    "version", "app_hide", "remove_data_store", "set_dock_visibility", "set_app_theme", "app_show",
  ],
  event: ["listen", "unlisten", "emit", "emit_to"],
  image: ["new", "from_bytes", "from_path", "rgba", "size"],
  menu: [
    "new", "text", "set_text", "is_enabled", "set_enabled", "set_accelerator", "is_checked", "set_checked",
    "set_icon", "append", "prepend", "insert", "remove", "remove_at", "items", "get", "popup",
    "set_as_windows_menu_for_nsapp", "set_as_help_menu_for_nsapp", "create_default", "set_as_app_menu",
    "set_as_window_menu",
  ],
  path: ["resolve_directory", "basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve"],
  resources: ["close"],
  tray: [
    "get_by_id", "remove_by_id", "new", "set_icon", "set_menu", "set_tooltip", "set_title", "set_visible",
    "set_temp_dir_path", "set_icon_as_template", "set_show_menu_on_left_click",
  ],
  webview: [
    "get_all_webviews", "create_webview", "webview_position", "webview_size", "webview_close", "set_webview_size",
    "set_webview_position", "set_webview_focus", "set_webview_auto_resize", "webview_hide", "webview_show",
    "set_webview_zoom", "reparent", "clear_all_browsing_data", "set_webview_background_color",
    "create_webview_window",
  ],
  window: [
    "get_all_windows", "create", "scale_factor", "inner_position", "outer_position", "inner_size", "outer_size",
    "is_fullscreen", "is_minimized", "is_maximized", "is_focused", "is_decorated", "is_resizable",
    "is_maximizable", "is_minimizable", "is_closable", "is_visible", "title", "theme", "is_always_on_top",
    "center", "request_user_attention", "set_resizable", "set_enabled", "is_enabled", "set_maximizable",
    "set_minimizable", "set_closable", "set_title", "maximize", "unmaximize", "toggle_maximize", "minimize",
    "unminimize", "show", "hide", "close", "destroy", "set_decorations", "set_shadow", "set_effects",
    "set_always_on_top", "set_always_on_bottom", "set_content_protected", "set_size", "set_min_size",
    "set_max_size", "set_size_constraints", "set_position", "set_fullscreen", "set_simple_fullscreen",
    "set_focus", "set_focusable", "set_icon", "set_skip_taskbar", "set_cursor_grab", "set_cursor_visible",
    "set_cursor_icon", "set_background_color", "set_cursor_position", "set_ignore_cursor_events",
    "start_dragging", "start_resize_dragging", "set_badge_count", "set_badge_label", "set_overlay_icon",
    "set_progress_bar", "set_visible_on_all_workspaces", "set_title_bar_style", "set_theme",
    "available_monitors", "current_monitor", "cursor_position", "monitor_from_point", "primary_monitor",
  ],
};

// Commands that a module of the page's choosing answers (here "geo").
const MODULE_COMMANDS = ["register_listener", "check_permissions", "request_permissions"];

const MONITOR = { name: "screen", scaleFactor: 1, position: { x: 0, y: 0 }, size: { width: 800, height: 600 } };

// What the fake native side answers where the page API reads the result.
const ANSWERS = {
  "plugin:app|default_window_icon": 40,
  "plugin:event|listen": 41,
  "plugin:image|new": 42,
  "plugin:image|from_bytes": 42,
  "plugin:image|from_path": 42,
  "plugin:image|rgba": [1, 2, 3, 4],
  "plugin:menu|new": [43, "made"],
  "plugin:menu|create_default": [44, "default"],
  "plugin:menu|items": [[12, "i", "MenuItem"]],
  "plugin:menu|get": [12, "i", "MenuItem"],
  "plugin:menu|remove_at": [13, "c", "Check"],
  "plugin:tray|new": [45, "tray"],
  "plugin:tray|get_by_id": 20,
  "plugin:webview|get_all_webviews": [{ windowLabel: "main", label: "main" }],
  "plugin:webview|webview_position": { x: 1, y: 2 },
  "plugin:webview|webview_size": { width: 3, height: 4 },
  "plugin:window|get_all_windows": ["main"],
  "plugin:window|inner_position": { x: 1, y: 2 },
  "plugin:window|outer_position": { x: 1, y: 2 },
  "plugin:window|inner_size": { width: 3, height: 4 },
  "plugin:window|outer_size": { width: 3, height: 4 },
  "plugin:window|cursor_position": { x: 5, y: 6 },
  "plugin:window|available_monitors": [MONITOR],
  "plugin:window|current_monitor": MONITOR,
  "plugin:window|primary_monitor": MONITOR,
  "plugin:window|monitor_from_point": MONITOR,
};

// [command key, call(api, fixtures, clearCalls), arguments sent (all of them,
// as they go over the wire) or undefined where they are checked elsewhere].
const label = { label: "main" };
const ROWS = [
  ["plugin:app|default_window_icon", (a) => a.app.defaultWindowIcon(), {}],
  ["plugin:app|fetch_data_store_identifiers", (a) => a.app.fetchDataStoreIdentifiers(), {}],
  ["plugin:app|bundle_type", (a) => a.app.getBundleType(), {}],
  ["plugin:app|identifier", (a) => a.app.getIdentifier(), {}],
  ["plugin:app|name", (a) => a.app.getName(), {}],
  ["plugin:app|shell_version", (a) => a.app.getShellVersion(), {}],
  ["plugin:app|version", (a) => a.app.getVersion(), {}],
  ["plugin:app|app_hide", (a) => a.app.hide(), {}],
  ["plugin:app|remove_data_store", (a) => a.app.removeDataStore("u-1"), { uuid: "u-1" }],
  ["plugin:app|set_dock_visibility", (a) => a.app.setDockVisibility(false), { visible: false }],
  ["plugin:app|set_app_theme", (a) => a.app.setTheme("dark"), { theme: "dark" }],
  ["plugin:app|app_show", (a) => a.app.show(), {}],
  ["plugin:app|register_listener", (a) => a.app.onBackButtonPress(() => {}), undefined],

  ["plugin:resources|close", (a, f) => f.image.close(), { rid: 30 }],
  ["plugin:geo|register_listener", (a) => a.core.addPluginListener("geo", "moved", () => {}), undefined],
  ["plugin:geo|check_permissions", (a) => a.core.checkPermissions("geo"), {}],
  ["plugin:geo|request_permissions", (a) => a.core.requestPermissions("geo"), {}],

  ["plugin:event|listen", (a) => a.event.listen("saved", () => {}), undefined],
  ["plugin:event|unlisten", async (a, f, clear) => {
    const unlisten = await a.event.listen("saved", () => {});
    clear();
    await unlisten();
  }, { event: "saved", eventId: 41 }],
  ["plugin:event|emit", (a) => a.event.emit("saved", { n: 1 }), { event: "saved", payload: { n: 1 } }],
  ["plugin:event|emit_to", (a) => a.event.emitTo("main", "saved", 2),
    { target: { kind: "AnyLabel", label: "main" }, event: "saved", payload: 2 }],

  ["plugin:image|new", (a) => a.image.Image.new(new Uint8Array([1, 2, 3, 4]), 1, 1),
    { rgba: [1, 2, 3, 4], width: 1, height: 1 }],
  ["plugin:image|from_bytes", (a) => a.image.Image.fromBytes(new Uint8Array([137, 80]).buffer), { bytes: [137, 80] }],
  ["plugin:image|from_path", (a) => a.image.Image.fromPath("/i.png"), { path: "/i.png" }],
  ["plugin:image|rgba", (a, f) => f.image.rgba(), { rid: 30 }],
  ["plugin:image|size", (a, f) => f.image.size(), { rid: 30 }],

  ["plugin:menu|new", (a) => a.menu.MenuItem.new({ text: "Open", accelerator: "Ctrl+O" }),
    { kind: "MenuItem", options: { text: "Open", accelerator: "Ctrl+O" } }],
  ["plugin:menu|new", (a) => a.menu.Menu.new({ items: [{ text: "New" }, { item: "Separator" }] }),
    { kind: "Menu", options: { items: [{ text: "New" }, { item: "Separator" }] } }],
  ["plugin:menu|new", (a) => a.menu.IconMenuItem.new({ text: "Logo", icon: new Uint8Array([9]) }),
    { kind: "Icon", options: { text: "Logo", icon: [9] } }],
  ["plugin:menu|text", (a, f) => f.item.text(), { rid: 12, kind: "MenuItem" }],
  ["plugin:menu|set_text", (a, f) => f.predefined.setText("Quit"), { rid: 15, kind: "Predefined", text: "Quit" }],
  ["plugin:menu|is_enabled", (a, f) => f.submenu.isEnabled(), { rid: 11, kind: "Submenu" }],
  ["plugin:menu|set_enabled", (a, f) => f.check.setEnabled(false), { rid: 13, kind: "Check", enabled: false }],
  ["plugin:menu|set_accelerator", (a, f) => f.iconItem.setAccelerator("Ctrl+Q"),
    { rid: 14, kind: "Icon", accelerator: "Ctrl+Q" }],
  ["plugin:menu|is_checked", (a, f) => f.check.isChecked(), { rid: 13, kind: "Check" }],
  ["plugin:menu|set_checked", (a, f) => f.check.setChecked(true), { rid: 13, kind: "Check", checked: true }],
  ["plugin:menu|set_icon", (a, f) => f.iconItem.setIcon(f.image), { rid: 14, kind: "Icon", icon: 30 }],
  ["plugin:menu|set_icon", (a, f) => f.submenu.setIcon(null), { rid: 11, kind: "Submenu", icon: null }],
  ["plugin:menu|append", (a, f) => f.menu.append([f.item, { text: "New" }]),
    { rid: 10, kind: "Menu", items: [[12, "MenuItem"], { text: "New" }] }],
  ["plugin:menu|prepend", (a, f) => f.submenu.prepend(f.check), { rid: 11, kind: "Submenu", items: [[13, "Check"]] }],
  ["plugin:menu|insert", (a, f) => f.menu.insert(f.item, 2), { rid: 10, kind: "Menu", items: [[12, "MenuItem"]], position: 2 }],
  ["plugin:menu|remove", (a, f) => f.menu.remove(f.item), { rid: 10, kind: "Menu", item: [12, "MenuItem"] }],
  ["plugin:menu|remove_at", (a, f) => f.submenu.removeAt(0), { rid: 11, kind: "Submenu", position: 0 }],
  ["plugin:menu|items", (a, f) => f.menu.items(), { rid: 10, kind: "Menu" }],
  ["plugin:menu|get", (a, f) => f.menu.get("i"), { rid: 10, kind: "Menu", id: "i" }],
  ["plugin:menu|popup", (a, f) => f.menu.popup(new a.dpi.LogicalPosition(5, 6), f.win),
    { rid: 10, kind: "Menu", at: { Logical: { x: 5, y: 6 } }, window: "main" }],
  ["plugin:menu|set_as_windows_menu_for_nsapp", (a, f) => f.submenu.setAsWindowsMenuForNSApp(), { rid: 11, kind: "Submenu" }],
  ["plugin:menu|set_as_help_menu_for_nsapp", (a, f) => f.submenu.setAsHelpMenuForNSApp(), { rid: 11, kind: "Submenu" }],
  ["plugin:menu|create_default", (a) => a.menu.Menu.default(), {}],
  ["plugin:menu|set_as_app_menu", (a, f) => f.menu.setAsAppMenu(), { rid: 10, kind: "Menu" }],
  ["plugin:menu|set_as_window_menu", (a, f) => f.menu.setAsWindowMenu(f.win), { rid: 10, kind: "Menu", window: "main" }],

  ["plugin:path|resolve_directory", (a) => a.path.appDataDir(), { directory: 14 }],
  ["plugin:path|resolve_directory", (a) => a.path.resolveResource("fonts/a.ttf"), { directory: 11, path: "fonts/a.ttf" }],
  ["plugin:path|basename", (a) => a.path.basename("/a/b.txt", ".txt"), { path: "/a/b.txt", ext: ".txt" }],
  ["plugin:path|dirname", (a) => a.path.dirname("/a/b.txt"), { path: "/a/b.txt" }],
  ["plugin:path|extname", (a) => a.path.extname("/a/b.txt"), { path: "/a/b.txt" }],
  ["plugin:path|is_absolute", (a) => a.path.isAbsolute("a"), { path: "a" }],
  ["plugin:path|join", (a) => a.path.join("a", "b", "c"), { paths: ["a", "b", "c"] }],
  ["plugin:path|normalize", (a) => a.path.normalize("a/../b"), { path: "a/../b" }],
  ["plugin:path|resolve", (a) => a.path.resolve("a", "..", "b"), { paths: ["a", "..", "b"] }],

  ["plugin:tray|get_by_id", (a) => a.tray.TrayIcon.getById("t"), { id: "t" }],
  ["plugin:tray|remove_by_id", (a) => a.tray.TrayIcon.removeById("t"), { id: "t" }],
  ["plugin:tray|new", (a) => a.tray.TrayIcon.new({ tooltip: "Notes", icon: "/i.png" }), undefined],
  ["plugin:tray|set_icon", (a, f) => f.tray.setIcon(f.image), { rid: 20, icon: 30 }],
  ["plugin:tray|set_menu", (a, f) => f.tray.setMenu(f.menu), { rid: 20, menu: [10, "Menu"] }],
  ["plugin:tray|set_tooltip", (a, f) => f.tray.setTooltip("Notes"), { rid: 20, tooltip: "Notes" }],
  ["plugin:tray|set_title", (a, f) => f.tray.setTitle("3"), { rid: 20, title: "3" }],
  ["plugin:tray|set_visible", (a, f) => f.tray.setVisible(false), { rid: 20, visible: false }],
  ["plugin:tray|set_temp_dir_path", (a, f) => f.tray.setTempDirPath("/tmp/x"), { rid: 20, path: "/tmp/x" }],
  ["plugin:tray|set_icon_as_template", (a, f) => f.tray.setIconAsTemplate(true), { rid: 20, asTemplate: true }],
  ["plugin:tray|set_show_menu_on_left_click", (a, f) => f.tray.setShowMenuOnLeftClick(false), { rid: 20, onLeft: false }],

  ["plugin:webview|get_all_webviews", (a) => a.webview.getAllWebviews(), {}],
  ["plugin:webview|create_webview", (a, f) => new a.webview.Webview(f.win, "side", { url: "/side" }).created,
    { windowLabel: "main", options: { url: "/side", label: "side" } }],
  ["plugin:webview|webview_position", (a, f) => f.webview.position(), label],
  ["plugin:webview|webview_size", (a, f) => f.webview.size(), label],
  ["plugin:webview|webview_close", (a, f) => f.webview.close(), label],
  ["plugin:webview|set_webview_size", (a, f) => f.webview.setSize(new a.dpi.LogicalSize(1, 2)),
    { label: "main", value: { Logical: { width: 1, height: 2 } } }],
  ["plugin:webview|set_webview_position", (a, f) => f.webview.setPosition(new a.dpi.Position(new a.dpi.PhysicalPosition(3, 4))),
    { label: "main", value: { Physical: { x: 3, y: 4 } } }],
  ["plugin:webview|set_webview_focus", (a, f) => f.webview.setFocus(), label],
  ["plugin:webview|set_webview_auto_resize", (a, f) => f.webview.setAutoResize(true), { label: "main", value: true }],
  ["plugin:webview|webview_hide", (a, f) => f.webview.hide(), label],
  ["plugin:webview|webview_show", (a, f) => f.webview.show(), label],
  ["plugin:webview|set_webview_zoom", (a, f) => f.webview.setZoom(1.5), { label: "main", value: 1.5 }],
  ["plugin:webview|reparent", (a, f) => f.webview.reparent(new a.window.Window("other", { skip: true })),
    { label: "main", window: "other" }],
  ["plugin:webview|clear_all_browsing_data", (a, f) => f.webview.clearAllBrowsingData(), label],
  ["plugin:webview|set_webview_background_color", (a, f) => f.webview.setBackgroundColor([1, 2, 3, 4]),
    { label: "main", color: [1, 2, 3, 4] }],
  ["plugin:webview|create_webview_window", (a) => new a.webviewWindow.WebviewWindow("popup", { url: "/p" }).created,
    { options: { url: "/p", label: "popup" } }],

  ["plugin:window|get_all_windows", (a) => a.window.getAllWindows(), {}],
  ["plugin:window|create", (a) => new a.window.Window("second", { title: "Second" }).created,
    { options: { title: "Second", label: "second" } }],
  ["plugin:window|scale_factor", (a, f) => f.win.scaleFactor(), label],
  ["plugin:window|inner_position", (a, f) => f.win.innerPosition(), label],
  ["plugin:window|outer_position", (a, f) => f.win.outerPosition(), label],
  ["plugin:window|inner_size", (a, f) => f.win.innerSize(), label],
  ["plugin:window|outer_size", (a, f) => f.win.outerSize(), label],
  ["plugin:window|is_fullscreen", (a, f) => f.win.isFullscreen(), label],
  ["plugin:window|is_minimized", (a, f) => f.win.isMinimized(), label],
  ["plugin:window|is_maximized", (a, f) => f.win.isMaximized(), label],
  ["plugin:window|is_focused", (a, f) => f.win.isFocused(), label],
  ["plugin:window|is_decorated", (a, f) => f.win.isDecorated(), label],
  ["plugin:window|is_resizable", (a, f) => f.win.isResizable(), label],
  ["plugin:window|is_maximizable", (a, f) => f.win.isMaximizable(), label],
  ["plugin:window|is_minimizable", (a, f) => f.win.isMinimizable(), label],
  ["plugin:window|is_closable", (a, f) => f.win.isClosable(), label],
  ["plugin:window|is_visible", (a, f) => f.win.isVisible(), label],
  ["plugin:window|title", (a, f) => f.win.title(), label],
  ["plugin:window|theme", (a, f) => f.win.theme(), label],
  ["plugin:window|is_always_on_top", (a, f) => f.win.isAlwaysOnTop(), label],
  ["plugin:window|center", (a, f) => f.win.center(), label],
  ["plugin:window|request_user_attention", (a, f) => f.win.requestUserAttention(a.window.UserAttentionType.Critical),
    { label: "main", value: 1 }],
  ["plugin:window|request_user_attention", (a, f) => f.win.requestUserAttention(), { label: "main", value: null }],
  ["plugin:window|set_resizable", (a, f) => f.win.setResizable(false), { label: "main", value: false }],
  ["plugin:window|set_enabled", (a, f) => f.win.setEnabled(true), { label: "main", value: true }],
  ["plugin:window|is_enabled", (a, f) => f.win.isEnabled(), label],
  ["plugin:window|set_maximizable", (a, f) => f.win.setMaximizable(false), { label: "main", value: false }],
  ["plugin:window|set_minimizable", (a, f) => f.win.setMinimizable(false), { label: "main", value: false }],
  ["plugin:window|set_closable", (a, f) => f.win.setClosable(false), { label: "main", value: false }],
  ["plugin:window|set_title", (a, f) => f.win.setTitle("Notes"), { label: "main", value: "Notes" }],
  ["plugin:window|maximize", (a, f) => f.win.maximize(), label],
  ["plugin:window|unmaximize", (a, f) => f.win.unmaximize(), label],
  ["plugin:window|toggle_maximize", (a, f) => f.win.toggleMaximize(), label],
  ["plugin:window|minimize", (a, f) => f.win.minimize(), label],
  ["plugin:window|unminimize", (a, f) => f.win.unminimize(), label],
  ["plugin:window|show", (a, f) => f.win.show(), label],
  ["plugin:window|hide", (a, f) => f.win.hide(), label],
  ["plugin:window|close", (a, f) => f.win.close(), label],
  ["plugin:window|destroy", (a, f) => f.win.destroy(), label],
  ["plugin:window|set_decorations", (a, f) => f.win.setDecorations(false), { label: "main", value: false }],
  ["plugin:window|set_shadow", (a, f) => f.win.setShadow(true), { label: "main", value: true }],
  ["plugin:window|set_effects", (a, f) => f.win.setEffects({ effects: [a.window.Effect.Mica], state: a.window.EffectState.Active }),
    { label: "main", value: { effects: ["mica"], state: "active" } }],
  ["plugin:window|set_always_on_top", (a, f) => f.win.setAlwaysOnTop(true), { label: "main", value: true }],
  ["plugin:window|set_always_on_bottom", (a, f) => f.win.setAlwaysOnBottom(true), { label: "main", value: true }],
  ["plugin:window|set_content_protected", (a, f) => f.win.setContentProtected(true), { label: "main", value: true }],
  ["plugin:window|set_size", (a, f) => f.win.setSize(new a.dpi.Size(new a.dpi.LogicalSize(1280, 800))),
    { label: "main", value: { Logical: { width: 1280, height: 800 } } }],
  ["plugin:window|set_min_size", (a, f) => f.win.setMinSize(new a.dpi.PhysicalSize(640, 400)),
    { label: "main", value: { Physical: { width: 640, height: 400 } } }],
  ["plugin:window|set_max_size", (a, f) => f.win.setMaxSize(null), { label: "main", value: null }],
  ["plugin:window|set_size_constraints", (a, f) => f.win.setSizeConstraints({ minWidth: 300 }),
    { label: "main", value: { minWidth: 300 } }],
  ["plugin:window|set_position", (a, f) => f.win.setPosition(new a.dpi.LogicalPosition(10, 20)),
    { label: "main", value: { Logical: { x: 10, y: 20 } } }],
  ["plugin:window|set_fullscreen", (a, f) => f.win.setFullscreen(true), { label: "main", value: true }],
  ["plugin:window|set_simple_fullscreen", (a, f) => f.win.setSimpleFullscreen(true), { label: "main", value: true }],
  ["plugin:window|set_focus", (a, f) => f.win.setFocus(), label],
  ["plugin:window|set_focusable", (a, f) => f.win.setFocusable(false), { label: "main", value: false }],
  ["plugin:window|set_icon", (a, f) => f.win.setIcon(new Uint8Array([7, 8])), { label: "main", value: [7, 8] }],
  ["plugin:window|set_skip_taskbar", (a, f) => f.win.setSkipTaskbar(true), { label: "main", value: true }],
  ["plugin:window|set_cursor_grab", (a, f) => f.win.setCursorGrab(true), { label: "main", value: true }],
  ["plugin:window|set_cursor_visible", (a, f) => f.win.setCursorVisible(false), { label: "main", value: false }],
  ["plugin:window|set_cursor_icon", (a, f) => f.win.setCursorIcon("text"), { label: "main", value: "text" }],
  ["plugin:window|set_background_color", (a, f) => f.win.setBackgroundColor("#ffffff"), { label: "main", value: "#ffffff" }],
  ["plugin:window|set_cursor_position", (a, f) => f.win.setCursorPosition(new a.dpi.PhysicalPosition(1, 1)),
    { label: "main", value: { Physical: { x: 1, y: 1 } } }],
  ["plugin:window|set_ignore_cursor_events", (a, f) => f.win.setIgnoreCursorEvents(true), { label: "main", value: true }],
  ["plugin:window|start_dragging", (a, f) => f.win.startDragging(), label],
  ["plugin:window|start_resize_dragging", (a, f) => f.win.startResizeDragging("East"), { label: "main", value: "East" }],
  ["plugin:window|set_badge_count", (a, f) => f.win.setBadgeCount(3), { label: "main", value: 3 }],
  ["plugin:window|set_badge_label", (a, f) => f.win.setBadgeLabel("new"), { label: "main", value: "new" }],
  ["plugin:window|set_overlay_icon", (a, f) => f.win.setOverlayIcon(f.image), { label: "main", value: 30 }],
  ["plugin:window|set_progress_bar", (a, f) => f.win.setProgressBar({ status: a.window.ProgressBarStatus.Normal, progress: 50 }),
    { label: "main", value: { status: "normal", progress: 50 } }],
  ["plugin:window|set_visible_on_all_workspaces", (a, f) => f.win.setVisibleOnAllWorkspaces(true), { label: "main", value: true }],
  ["plugin:window|set_title_bar_style", (a, f) => f.win.setTitleBarStyle("overlay"), { label: "main", value: "overlay" }],
  ["plugin:window|set_theme", (a, f) => f.win.setTheme("light"), { label: "main", value: "light" }],
  ["plugin:window|available_monitors", (a) => a.window.availableMonitors(), {}],
  ["plugin:window|current_monitor", (a) => a.window.currentMonitor(), {}],
  ["plugin:window|cursor_position", (a) => a.window.cursorPosition(), {}],
  ["plugin:window|monitor_from_point", (a) => a.window.monitorFromPoint(100, 200), { x: 100, y: 200 }],
  ["plugin:window|primary_monitor", (a) => a.window.primaryMonitor(), {}],

  // A window and its web view as one object: the window's commands where
  // both have one, the web view's where only it has.
  ["plugin:window|minimize", (a, f) => f.webviewWindow.minimize(), { label: "popup" }],
  ["plugin:window|close", (a, f) => f.webviewWindow.close(), { label: "popup" }],
  ["plugin:window|set_size", (a, f) => f.webviewWindow.setSize(new a.dpi.LogicalSize(1, 1)),
    { label: "popup", value: { Logical: { width: 1, height: 1 } } }],
  ["plugin:webview|set_webview_zoom", (a, f) => f.webviewWindow.setZoom(2), { label: "popup", value: 2 }],
  ["plugin:webview|clear_all_browsing_data", (a, f) => f.webviewWindow.clearAllBrowsingData(), { label: "popup" }],
  ["plugin:webview|get_all_webviews", (a) => a.webviewWindow.getAllWebviewWindows(), {}],
];

function fixtures(api) {
  const win = new api.window.Window("main", { skip: true });
  return {
    win,
    webview: new api.webview.Webview(win, "main", { skip: true }),
    webviewWindow: new api.webviewWindow.WebviewWindow("popup", { skip: true }),
    menu: new api.menu.Menu(10, "m"),
    submenu: new api.menu.Submenu(11, "s"),
    item: new api.menu.MenuItem(12, "i"),
    check: new api.menu.CheckMenuItem(13, "c"),
    iconItem: new api.menu.IconMenuItem(14, "ic"),
    predefined: new api.menu.PredefinedMenuItem(15, "p"),
    tray: new api.tray.TrayIcon(20, "t"),
    image: new api.image.Image(30),
  };
}

for (const [key, call, args] of ROWS) {
  test(`${call.toString().replace(/\s+/g, " ").slice(0, 90)} sends ${key}`, async () => {
    const { api, bridge } = pageWithApi((cmd) => ANSWERS[cmd] ?? null);
    const f = fixtures(api);
    assert.deepEqual(bridge.calls, [], "making the fixtures sends nothing");
    await call(api, f, () => bridge.calls.splice(0));
    assert.deepEqual(bridge.calls.map((c) => c.cmd), [key]);
    if (args !== undefined) assert.deepEqual(wire(bridge.calls[0].args), args);
  });
}

test("the rows cover every command of every module, and nothing else", () => {
  assert.deepEqual(
    Object.fromEntries(Object.entries(COMMANDS).map(([module, names]) => [module, names.length])),
    { app: 12, event: 4, image: 5, menu: 22, path: 8, resources: 1, tray: 11, webview: 16, window: 75 },
  );
  const listed = [
    ...Object.entries(COMMANDS).flatMap(([module, names]) => names.map((name) => `plugin:${module}|${name}`)),
    ...MODULE_COMMANDS.map((name) => `plugin:geo|${name}`),
    "plugin:app|register_listener",
  ];
  assert.deepEqual(new Set(ROWS.map(([key]) => key)), new Set(listed));
});
