// Native windows by label: their geometry, state and looks, their events, and
// the monitors they are shown on.
import { internals } from "./bridge.js";
import { listenAll } from "./combined_listeners.js";
import { invoke } from "./core.js";
import { PhysicalPosition, PhysicalSize } from "./dpi.js";
import { ShellEvent } from "./event.js";
import { transformImage } from "./image.js";
import { LabelledTarget, observedCreation } from "./labelled_target.js";
import { addCommandMethods } from "./prototype_methods.js";

const call = (command, args) => invoke(`plugin:window|${command}`, args);
const send = (target, command, args) => call(command, { label: target.label, ...args });

const physicalPosition = ({ x, y }) => new PhysicalPosition(x, y);
const physicalSize = ({ width, height }) => new PhysicalSize(width, height);

export const UserAttentionType = Object.freeze({ Critical: 1, Informational: 2 });

export const ProgressBarStatus = Object.freeze({
  None: "none",
  Normal: "normal",
  Indeterminate: "indeterminate",
  Paused: "paused",
  Error: "error",
});

// Window background effects; which ones apply depends on the system.
export const Effect = Object.freeze({
  AppearanceBased: "appearanceBased",
  Light: "light",
  Dark: "dark",
  MediumLight: "mediumLight",
  UltraDark: "ultraDark",
  Titlebar: "titlebar",
  Selection: "selection",
  Menu: "menu",
  Popover: "popover",
  Sidebar: "sidebar",
  HeaderView: "headerView",
  Sheet: "sheet",
  WindowBackground: "windowBackground",
  HudWindow: "hudWindow",
  FullScreenUI: "fullScreenUI",
  Tooltip: "tooltip",
  ContentBackground: "contentBackground",
  UnderWindowBackground: "underWindowBackground",
  UnderPageBackground: "underPageBackground",
  Mica: "mica",
  Blur: "blur",
  Acrylic: "acrylic",
  Tabbed: "tabbed",
  TabbedDark: "tabbedDark",
  TabbedLight: "tabbedLight",
});

export const EffectState = Object.freeze({
  FollowsWindowActiveState: "followsWindowActiveState",
  Active: "active",
  Inactive: "inactive",
});

// Handed to close-request handlers: the window is destroyed after the handler
// unless it called preventDefault().
export class CloseRequestedEvent {
  #prevented = false;

  constructor({ event, id }) {
    this.event = event;
    this.id = id;
  }

  preventDefault() {
    this.#prevented = true;
  }

  isPreventDefault() {
    return this.#prevented;
  }
}

export class Window extends LabelledTarget {
  static eventTargetKind = "Window";

  // Creates the native window unless `options.skip` is set (an object for a
  // window that exists already). `created` settles when the native side has
  // made it, or rejects with the bridge's error.
  constructor(label, options = {}) {
    super(label);
    if (!options.skip) {
      this.created = observedCreation(call("create", { options: { ...options, label } }));
    }
  }

  static getCurrent() {
    return getCurrentWindow();
  }

  static getAll() {
    return getAllWindows();
  }

  // Resolves to null when no window has that label.
  static async getByLabel(label) {
    return (await getAllWindows()).find((found) => found.label === label) ?? null;
  }

  async innerPosition() {
    return physicalPosition(await send(this, "inner_position", {}));
  }

  async outerPosition() {
    return physicalPosition(await send(this, "outer_position", {}));
  }

  async innerSize() {
    return physicalSize(await send(this, "inner_size", {}));
  }

  async outerSize() {
    return physicalSize(await send(this, "outer_size", {}));
  }

  onResized(handler) {
    return this.listen(ShellEvent.WINDOW_RESIZED, (event) => handler({ ...event, payload: physicalSize(event.payload) }));
  }

  onMoved(handler) {
    return this.listen(ShellEvent.WINDOW_MOVED, (event) => handler({ ...event, payload: physicalPosition(event.payload) }));
  }

  onCloseRequested(handler) {
    return this.listen(ShellEvent.WINDOW_CLOSE_REQUESTED, async (event) => {
      const request = new CloseRequestedEvent(event);
      await handler(request);
      if (!request.isPreventDefault()) await this.destroy();
    });
  }

  // The handler gets a payload of true on focus and false on blur.
  onFocusChanged(handler) {
    return listenAll([
      this.listen(ShellEvent.WINDOW_FOCUS, (event) => handler({ ...event, payload: true })),
      this.listen(ShellEvent.WINDOW_BLUR, (event) => handler({ ...event, payload: false })),
    ]);
  }

  onScaleChanged(handler) {
    return this.listen(ShellEvent.WINDOW_SCALE_FACTOR_CHANGED, handler);
  }

  onThemeChanged(handler) {
    return this.listen(ShellEvent.WINDOW_THEME_CHANGED, handler);
  }
}

// Commands that take the window's label and at most one value.
addCommandMethods(Window, send, {
  scaleFactor: "scale_factor",
  isFullscreen: "is_fullscreen",
  isMinimized: "is_minimized",
  isMaximized: "is_maximized",
  isFocused: "is_focused",
  isDecorated: "is_decorated",
  isResizable: "is_resizable",
  isMaximizable: "is_maximizable",
  isMinimizable: "is_minimizable",
  isClosable: "is_closable",
  isVisible: "is_visible",
  isEnabled: "is_enabled",
  isAlwaysOnTop: "is_always_on_top",
  title: "title",
  theme: "theme",
  center: "center",
  maximize: "maximize",
  unmaximize: "unmaximize",
  toggleMaximize: "toggle_maximize",
  minimize: "minimize",
  unminimize: "unminimize",
  show: "show",
  hide: "hide",
  close: "close",
  destroy: "destroy",
  setFocus: "set_focus",
  startDragging: "start_dragging",
  requestUserAttention: ["request_user_attention", "value"],
  setResizable: ["set_resizable", "value"],
  setEnabled: ["set_enabled", "value"],
  setMaximizable: ["set_maximizable", "value"],
  setMinimizable: ["set_minimizable", "value"],
  setClosable: ["set_closable", "value"],
  setTitle: ["set_title", "value"],
  setDecorations: ["set_decorations", "value"],
  setShadow: ["set_shadow", "value"],
  setEffects: ["set_effects", "value"],
  setAlwaysOnTop: ["set_always_on_top", "value"],
  setAlwaysOnBottom: ["set_always_on_bottom", "value"],
  setContentProtected: ["set_content_protected", "value"],
  setSize: ["set_size", "value"],
  setMinSize: ["set_min_size", "value"],
  setMaxSize: ["set_max_size", "value"],
  setSizeConstraints: ["set_size_constraints", "value"],
  setPosition: ["set_position", "value"],
  setFullscreen: ["set_fullscreen", "value"],
  setSimpleFullscreen: ["set_simple_fullscreen", "value"],
  setFocusable: ["set_focusable", "value"],
  setIcon: ["set_icon", "value", transformImage],
  setSkipTaskbar: ["set_skip_taskbar", "value"],
  setCursorGrab: ["set_cursor_grab", "value"],
  setCursorVisible: ["set_cursor_visible", "value"],
  setCursorIcon: ["set_cursor_icon", "value"],
  setBackgroundColor: ["set_background_color", "value"],
  setCursorPosition: ["set_cursor_position", "value"],
  setIgnoreCursorEvents: ["set_ignore_cursor_events", "value"],
  startResizeDragging: ["start_resize_dragging", "value"],
  setBadgeCount: ["set_badge_count", "value"],
  setBadgeLabel: ["set_badge_label", "value"],
  setOverlayIcon: ["set_overlay_icon", "value", transformImage],
  setProgressBar: ["set_progress_bar", "value"],
  setVisibleOnAllWorkspaces: ["set_visible_on_all_workspaces", "value"],
  setTitleBarStyle: ["set_title_bar_style", "value"],
  setTheme: ["set_theme", "value"],
});

export function getCurrentWindow() {
  return new Window(internals().metadata.currentWindow.label, { skip: true });
}

export async function getAllWindows() {
  return (await call("get_all_windows")).map((label) => new Window(label, { skip: true }));
}

// A monitor as {name, scaleFactor, position, size, workArea: {position, size}},
// positions and sizes in physical pixels; null where the system knows none.
function monitorFrom(monitor) {
  if (!monitor) return null;
  const area = monitor.workArea;
  return {
    ...monitor,
    position: physicalPosition(monitor.position),
    size: physicalSize(monitor.size),
    ...(area && { workArea: { position: physicalPosition(area.position), size: physicalSize(area.size) } }),
  };
}

export async function availableMonitors() {
  return (await call("available_monitors")).map(monitorFrom);
}

export async function currentMonitor() {
  return monitorFrom(await call("current_monitor"));
}

export async function primaryMonitor() {
  return monitorFrom(await call("primary_monitor"));
}

export async function monitorFromPoint(x, y) {
  return monitorFrom(await call("monitor_from_point", { x, y }));
}

export async function cursorPosition() {
  return physicalPosition(await call("cursor_position"));
}
