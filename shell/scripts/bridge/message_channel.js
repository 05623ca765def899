// The page's end of the web view's script-message channel, the fallback
// transport. Frozen and fixed on the window so a page cannot swap in its own.
Object.defineProperty(window, "ipc", {
  value: Object.freeze({
    postMessage(text) {
      window.webkit.messageHandlers.ipc.postMessage(text);
    },
  }),
});
