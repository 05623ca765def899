// Test doubles for the bridge inside the page. Each mock swaps members of the
// bridge's page object (making the object when the page has none) and keeps
// what was there, so that clearMocks can put everything back as it was.
import { internals } from "./bridge.js";

// [owner, member, original property descriptor or undefined], oldest first.
const replaced = [];

function replace(owner, member, value) {
  if (!replaced.some(([o, m]) => o === owner && m === member)) {
    replaced.push([owner, member, Object.getOwnPropertyDescriptor(owner, member)]);
  }
  Object.defineProperty(owner, member, { value, writable: true, configurable: true, enumerable: true });
}

function bridge() {
  if (!internals()) replace(window, "__SHELL_INTERNALS__", {});
  return internals();
}

// Every command goes to `handler(cmd, args, options)`, whose result (or
// thrown error) settles the call; callbacks are kept inside the page.
export function mockIPC(handler) {
  const target = bridge();
  const callbacks = new Map();
  let nextId = 1;
  replace(target, "invoke", async (cmd, args, options) => handler(cmd, args, options));
  replace(target, "transformCallback", (callback, once = false) => {
    const id = nextId++;
    callbacks.set(id, (payload) => {
      if (once) callbacks.delete(id);
      return callback(payload);
    });
    return id;
  });
  replace(target, "unregisterCallback", (id) => callbacks.delete(id));
  replace(target, "runCallback", (id, payload) => callbacks.get(id)?.(payload));
}

// The page believes it runs in the window (and web view) labelled `current`.
export function mockWindows(current) {
  replace(bridge(), "metadata", {
    currentWindow: { label: current },
    currentWebview: { windowLabel: current, label: current },
  });
}

// File URLs as the shell builds them on `osName` ("windows" or another system).
export function mockConvertFileSrc(osName) {
  replace(bridge(), "convertFileSrc", (filePath, protocol = "asset") => {
    const path = encodeURIComponent(filePath);
    return osName === "windows" ? `http://${protocol}.localhost/${path}` : `${protocol}://localhost/${path}`;
  });
}

export function clearMocks() {
  for (const [owner, member, original] of replaced.reverse()) {
    if (original) Object.defineProperty(owner, member, original);
    else delete owner[member];
  }
  replaced.length = 0;
}
