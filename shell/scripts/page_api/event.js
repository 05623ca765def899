// Events between the page and the native side: listening, emitting, and the
// names of the events the shell itself emits.
import { internals } from "./bridge.js";
import { invoke, transformCallback } from "./core.js";

// The shell's built-in events, in its own "shell://" namespace.
export const ShellEvent = Object.freeze({
  WINDOW_RESIZED: "shell://resize",
  WINDOW_MOVED: "shell://move",
  WINDOW_CLOSE_REQUESTED: "shell://close-requested",
  WINDOW_DESTROYED: "shell://destroyed",
  WINDOW_FOCUS: "shell://focus",
  WINDOW_BLUR: "shell://blur",
  WINDOW_SCALE_FACTOR_CHANGED: "shell://scale-change",
  WINDOW_THEME_CHANGED: "shell://theme-changed",
  WINDOW_CREATED: "shell://window-created",
  WEBVIEW_CREATED: "shell://webview-created",
  DRAG_ENTER: "shell://drag-enter",
  DRAG_OVER: "shell://drag-over",
  DRAG_DROP: "shell://drag-drop",
  DRAG_LEAVE: "shell://drag-leave",
});

// Wire form of an event target: {kind: "Any"} reaches every listener, a bare
// label every window or web view of that label; windows and web views pass
// {kind: "Window" | "Webview" | "WebviewWindow", label} of their own.
const targetOf = (target) =>
  typeof target === "string" ? { kind: "AnyLabel", label: target } : (target ?? { kind: "Any" });

// Resolves to the function that stops listening.
export async function listen(event, handler, options = {}) {
  const handlerId = transformCallback(handler);
  let eventId;
  try {
    eventId = await invoke("plugin:event|listen", { event, target: targetOf(options.target), handler: handlerId });
  } catch (error) {
    internals().unregisterCallback(handlerId);
    throw error;
  }
  return async () => {
    window.__SHELL_EVENT_INTERNALS__.unregisterListener(event, eventId);
    await invoke("plugin:event|unlisten", { event, eventId });
  };
}

// Like listen, for the first delivery only.
export async function once(event, handler, options = {}) {
  let fired = false;
  const stop = listen(
    event,
    (delivered) => {
      if (fired) return;
      fired = true;
      void stop.then((unlisten) => unlisten());
      handler(delivered);
    },
    options,
  );
  return stop;
}

export async function emit(event, payload) {
  return invoke("plugin:event|emit", { event, payload });
}

export async function emitTo(target, event, payload) {
  return invoke("plugin:event|emit_to", { target: targetOf(target), event, payload });
}
