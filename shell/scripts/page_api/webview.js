// Web views by label, each inside a window: geometry, focus, zoom, browsing
// data, and its events.
import { internals, labelOf } from "./bridge.js";
import { invoke } from "./core.js";
import { PhysicalPosition, PhysicalSize } from "./dpi.js";
import { LabelledTarget, observedCreation } from "./labelled_target.js";
import { addCommandMethods } from "./prototype_methods.js";
import { Window } from "./window.js";

const call = (command, args) => invoke(`plugin:webview|${command}`, args);
const send = (target, command, args) => call(command, { label: target.label, ...args });

export class Webview extends LabelledTarget {
  static eventTargetKind = "Webview";

  // Creates the native web view in `window` unless `options.skip` is set.
  // `created` settles when the native side has made it, or rejects with the
  // bridge's error.
  constructor(window, label, options = {}) {
    super(label);
    this.window = window;
    if (!options.skip) {
      this.created = observedCreation(call("create_webview", { windowLabel: labelOf(window), options: { ...options, label } }));
    }
  }

  static getCurrent() {
    return getCurrentWebview();
  }

  static getAll() {
    return getAllWebviews();
  }

  // Resolves to null when no web view has that label.
  static async getByLabel(label) {
    return (await getAllWebviews()).find((found) => found.label === label) ?? null;
  }

  async position() {
    const { x, y } = await send(this, "webview_position", {});
    return new PhysicalPosition(x, y);
  }

  async size() {
    const { width, height } = await send(this, "webview_size", {});
    return new PhysicalSize(width, height);
  }
}

// Commands that take the web view's label and at most one value.
addCommandMethods(Webview, send, {
  close: "webview_close",
  hide: "webview_hide",
  show: "webview_show",
  setFocus: "set_webview_focus",
  clearAllBrowsingData: "clear_all_browsing_data",
  setSize: ["set_webview_size", "value"],
  setPosition: ["set_webview_position", "value"],
  setAutoResize: ["set_webview_auto_resize", "value"],
  setZoom: ["set_webview_zoom", "value"],
  setBackgroundColor: ["set_webview_background_color", "color"],
  // Moves the web view into another window.
  reparent: ["reparent", "window", labelOf],
});

export function getCurrentWebview() {
  const { windowLabel, label } = internals().metadata.currentWebview;
  return new Webview(new Window(windowLabel, { skip: true }), label, { skip: true });
}

export async function getAllWebviews() {
  return (await call("get_all_webviews")).map(
    ({ windowLabel, label }) => new Webview(new Window(windowLabel, { skip: true }), label, { skip: true }),
  );
}
