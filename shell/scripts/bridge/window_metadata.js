// Records which window and web view this document lives in. The native side
// replaces __SHELL_WINDOW_LABELS__ with a JSON object literal
// { "window": ..., "webview": ... } when it builds the script for a web view.
const labels = __SHELL_WINDOW_LABELS__;
window.__SHELL_INTERNALS__.metadata = {
  currentWindow: { label: labels.window },
  currentWebview: { windowLabel: labels.window, label: labels.webview },
};
