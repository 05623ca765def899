// A window and the one web view filling it, as one object: the window's
// methods, plus those of the web view that the window has no counterpart for.
import { internals } from "./bridge.js";
import { invoke } from "./core.js";
import { observedCreation } from "./labelled_target.js";
import { addMissingMethods } from "./prototype_methods.js";
import { Webview } from "./webview.js";
import { Window } from "./window.js";

export class WebviewWindow extends Window {
  static eventTargetKind = "WebviewWindow";

  // Creates the native window with its web view unless `options.skip` is set.
  // `created` settles when the native side has made both, or rejects with the
  // bridge's error.
  constructor(label, options = {}) {
    super(label, { skip: true });
    if (!options.skip) {
      this.created = observedCreation(invoke("plugin:webview|create_webview_window", { options: { ...options, label } }));
    }
  }

  static getCurrent() {
    return getCurrentWebviewWindow();
  }

  static getAll() {
    return getAllWebviewWindows();
  }

  // Resolves to null when no such window has that label.
  static async getByLabel(label) {
    return (await getAllWebviewWindows()).find((found) => found.label === label) ?? null;
  }
}

addMissingMethods(WebviewWindow, Webview);

export function getCurrentWebviewWindow() {
  return new WebviewWindow(internals().metadata.currentWebview.label, { skip: true });
}

// The web views that fill a window of their own label.
export async function getAllWebviewWindows() {
  const webviews = await invoke("plugin:webview|get_all_webviews");
  return webviews
    .filter(({ windowLabel, label }) => windowLabel === label)
    .map(({ label }) => new WebviewWindow(label, { skip: true }));
}
