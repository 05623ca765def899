// The transport: each call is a POST to the shell's own "ipc" scheme, whose
// answer settles the call. Where the scheme cannot be reached at all (the
// fetch fails without an answer) the page switches for good to the web
// view's message channel, whose answers arrive as runCallback snippets.
import { decodeBody, encodePayload, toWireJson } from "./payload_codec.js";

const internals = window.__SHELL_INTERNALS__;
let schemeReachable = true;

function postToChannel({ cmd, callback, error, payload, options }) {
  window.ipc.postMessage(toWireJson({ cmd, callback, error, payload, options }));
}

async function postToScheme(message) {
  const { cmd, callback, error, payload, options } = message;
  const { contentType, body } = encodePayload(payload);
  const headers = new Headers(options?.headers);
  headers.set("Content-Type", contentType);
  let response;
  try {
    response = await fetch(`ipc://localhost/${encodeURIComponent(cmd)}`, { method: "POST", body, headers });
  } catch {
    schemeReachable = false;
    postToChannel(message);
    return;
  }
  const value = await decodeBody(response);
  internals.runCallback(response.status === 200 ? callback : error, value);
}

// Whatever goes wrong on this side (a payload that cannot be serialised,
// an answer that cannot be decoded) fails the call instead of escaping as an
// unhandled rejection.
internals.ipc = (message) => {
  const sent = schemeReachable ? postToScheme(message) : Promise.resolve().then(() => postToChannel(message));
  sent.catch((reason) => internals.runCallback(message.error, reason));
};
