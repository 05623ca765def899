// A fake page for the built page scripts: a fresh script context whose global
// is its own `window`, and a stand-in for the shell's bridge object that
// records every call and answers as each test says.
import { readFileSync } from "node:fs";
import vm from "node:vm";

// The minified scripts are build outputs; CTest names them in the environment.
export function builtScript(variable) {
  const path = process.env[variable];
  if (!path) throw new Error(`${variable} does not name a built page script`);
  return readFileSync(path, "utf8");
}

// Read on first use, so that tests of the other scripts need only their own.
let globalPageApiSource;
export const globalPageApi = () => (globalPageApiSource ??= builtScript("GLOBAL_PAGE_API_SCRIPT"));

// Compares what went over the wire: JSON drops undefined members, as the
// transport does, and forgets which realm made an object.
export const wire = (value) => JSON.parse(JSON.stringify(value));

// `answer(cmd, args)` gives a command's result; throwing rejects the call.
export function fakeBridge(answer = () => null) {
  const calls = [];
  const callbacks = new Map();
  const unregisteredListeners = [];
  let nextId = 1;
  const internals = {
    invoke(cmd, args = {}, options) {
      calls.push({ cmd, args, options });
      try {
        return Promise.resolve(answer(cmd, args));
      } catch (error) {
        return Promise.reject(error);
      }
    },
    transformCallback(callback, once = false) {
      const id = nextId++;
      callbacks.set(id, { callback, once });
      return id;
    },
    unregisterCallback(id) {
      callbacks.delete(id);
    },
    runCallback(id, payload) {
      const entry = callbacks.get(id);
      if (entry?.once) callbacks.delete(id);
      entry?.callback(payload);
    },
    convertFileSrc(filePath, protocol = "asset") {
      return `${protocol}://localhost/${encodeURIComponent(filePath)}`;
    },
    metadata: { currentWindow: { label: "main" }, currentWebview: { windowLabel: "main", label: "main" } },
    plugins: {},
    path: { sep: "/", delimiter: ":" },
  };
  const eventInternals = {
    unregisterListener(event, eventId) {
      unregisteredListeners.push([event, eventId]);
    },
  };
  return { internals, eventInternals, calls, callbacks, unregisteredListeners };
}

// A page whose global holds `globals`, with `window` referring to the global.
export function createPage(globals = {}) {
  const page = vm.createContext({ ...globals });
  vm.runInContext("globalThis.window = globalThis;", page);
  return page;
}

export const run = (page, source) => vm.runInContext(source, page);

// A page inside the shell with the global page API loaded.
export function pageWithApi(answer) {
  const bridge = fakeBridge(answer);
  const page = createPage({
    isDesktopShell: true,
    __SHELL_INTERNALS__: bridge.internals,
    __SHELL_EVENT_INTERNALS__: bridge.eventInternals,
  });
  run(page, globalPageApi());
  return { page, bridge, api: page.__SHELL__ };
}

// Lets promise chains started by a call run to their end.
export const settle = () => new Promise((resolve) => setImmediate(resolve));
