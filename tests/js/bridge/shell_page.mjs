// A fake main-window document that receives the bridge scripts exactly as
// the native side renders them (through the bridge_text tool built from the
// shell's own renderers), with a stand-in for the web view's ipc scheme and
// its script-message handler.
import { execFileSync } from "node:child_process";
import { webcrypto } from "node:crypto";

import { createPage, run } from "../harness.mjs";

const TOOL = process.env.BRIDGE_TEXT_TOOL;

// What the native side renders for the given arguments (see bridge_text.cpp).
export function rendered(...args) {
  if (!TOOL) throw new Error("BRIDGE_TEXT_TOOL does not name the bridge_text tool");
  return execFileSync(TOOL, args.map(String), { encoding: "utf8" });
}

export function bridgeScripts(options = {}) {
  const { windowLabel = "main", webviewLabel = "main", sep = "/", delimiter = ":", freeze = false } = options;
  return JSON.parse(rendered("scripts", windowLabel, webviewLabel, sep, delimiter, freeze ? 1 : 0));
}

// Positions in the script list, for tests that hold one script back.
export const SCRIPT = Object.freeze({ transport: 4 });

const DEFAULT_SCRIPTS = bridgeScripts();

// The ipc scheme as the tests play it: `answer(request)` returns a Response
// (or throws, as fetch does when the scheme cannot be reached). Requests are
// recorded with the Content-Type they carried.
export function ipcScheme(answer) {
  const requests = [];
  const fetch = async (url, init) => {
    const request = { url, method: init.method, body: init.body, headers: init.headers };
    request.contentType = init.headers.get("Content-Type");
    requests.push(request);
    return answer(request);
  };
  return { fetch, requests };
}

export const jsonAnswer = (value, status = 200) =>
  new Response(JSON.stringify(value), { status, headers: { "Content-Type": "application/json" } });

export const unreachable = () => {
  throw new TypeError("Load failed");
};

// `scripts` defaults to the shipped rendering for window and web view "main".
export function shellPage({
  fetch = ipcScheme(() => jsonAnswer(null)).fetch,
  crypto = webcrypto,
  timers = { setInterval, clearInterval },
  globals = {},
  scripts = DEFAULT_SCRIPTS,
} = {}) {
  const posted = [];
  const listeners = [];
  const page = createPage({
    crypto,
    fetch,
    Headers,
    ...timers,
    webkit: { messageHandlers: { ipc: { postMessage: (text) => posted.push(text) } } },
    addEventListener: (type, listener) => listeners.push({ type, listener }),
    ...globals,
  });
  for (const script of scripts) run(page, script);
  const dispatch = (type, event) => {
    for (const entry of listeners) if (entry.type === type) entry.listener(event);
  };
  return { page, internals: page.__SHELL_INTERNALS__, posted, dispatch, run: (source) => run(page, source) };
}
