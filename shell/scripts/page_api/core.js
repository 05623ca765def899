// The bridge's primitives for the page: calls, callbacks, ordered channels,
// handles to native resources, module listeners and permission queries.
import { internals } from "./bridge.js";

// The key under which an object supplies its own wire form: a method that
// returns what the native side receives in the object's place.
export const SERIALIZE_TO_IPC_FN = "__SHELL_TO_IPC__";

// A plain object's prototype is some realm's Object.prototype (or null);
// class instances and buffers have longer chains and are left whole.
const isPlainObject = (value) => {
  const proto = Object.getPrototypeOf(value);
  return proto === null || Object.getPrototypeOf(proto) === null;
};

// Replaces every object that supplies its own wire form by that form, through
// arrays and plain objects; everything else goes to the bridge unchanged.
function toIpc(value) {
  if (value === null || typeof value !== "object") return value;
  if (typeof value[SERIALIZE_TO_IPC_FN] === "function") return toIpc(value[SERIALIZE_TO_IPC_FN]());
  if (Array.isArray(value)) return value.map(toIpc);
  if (!isPlainObject(value)) return value;
  return Object.fromEntries(Object.entries(value).map(([key, member]) => [key, toIpc(member)]));
}

// Sends a command; settles with its result or rejects with the bridge's error.
export async function invoke(cmd, args = {}, options) {
  return internals().invoke(cmd, toIpc(args), options);
}

export function transformCallback(callback, once = false) {
  return internals().transformCallback(callback, once);
}

// A stream of messages from the native side. Each arrives as
// {index, message}; the last one as {index, end: true}. Messages may arrive
// out of order, so each waits until all before it were handed on; the end
// marker, once its turn comes, drops the channel's callback.
export class Channel {
  id;
  #onmessage;
  #next = 0;
  #waiting = new Map();
  #closed = false;

  constructor(onmessage = () => {}) {
    this.#onmessage = onmessage;
    this.id = transformCallback((data) => this.#receive(data));
  }

  get onmessage() {
    return this.#onmessage;
  }

  set onmessage(handler) {
    this.#onmessage = handler;
  }

  #receive(data) {
    if (this.#closed || data.index < this.#next) return;
    this.#waiting.set(data.index, data);
    while (this.#waiting.has(this.#next)) {
      const { end, message } = this.#waiting.get(this.#next);
      this.#waiting.delete(this.#next);
      this.#next += 1;
      if (end) {
        this.#closed = true;
        this.#waiting.clear();
        internals().unregisterCallback(this.id);
        return;
      }
      this.#onmessage(message);
    }
  }

  [SERIALIZE_TO_IPC_FN]() {
    return `__SHELL_CHANNEL__:${this.id}`;
  }

  toJSON() {
    return this[SERIALIZE_TO_IPC_FN]();
  }
}

// A native resource (image, menu, tray icon...) known to the page by its id.
export class Resource {
  #rid;

  constructor(rid) {
    this.#rid = rid;
  }

  get rid() {
    return this.#rid;
  }

  async close() {
    return invoke("plugin:resources|close", { rid: this.rid });
  }

  [SERIALIZE_TO_IPC_FN]() {
    return this.rid;
  }
}

// A listener registered with a module's native side through a channel.
// Unregistering drops the channel's callback; the native side then has
// nobody to deliver to.
export class PluginListener {
  constructor(plugin, event, channelId) {
    this.plugin = plugin;
    this.event = event;
    this.channelId = channelId;
  }

  async unregister() {
    internals().unregisterCallback(this.channelId);
  }
}

// Modules name the registration command in one of two spellings; the second
// is tried when the first fails.
export async function addPluginListener(plugin, event, callback) {
  const handler = new Channel(callback);
  const args = { event, handler };
  try {
    await invoke(`plugin:${plugin}|register_listener`, args);
  } catch {
    try {
      await invoke(`plugin:${plugin}|registerListener`, args);
    } catch (error) {
      internals().unregisterCallback(handler.id);
      throw error;
    }
  }
  return new PluginListener(plugin, event, handler.id);
}

export async function checkPermissions(plugin) {
  return invoke(`plugin:${plugin}|check_permissions`);
}

export async function requestPermissions(plugin) {
  return invoke(`plugin:${plugin}|request_permissions`);
}

export function convertFileSrc(filePath, protocol = "asset") {
  return internals().convertFileSrc(filePath, protocol);
}

// True when the page runs inside the shell, whose own scripts set the marker.
export function isInsideShell() {
  return window.isDesktopShell === true;
}
