// How a call's payload goes onto the wire and how an answer comes back.
// A binary payload (an ArrayBuffer or a view on one) is sent as its bytes;
// everything else as JSON, where binary values nested inside become arrays
// of byte values and an object may name its own wire form.
import { SERIALIZE_TO_IPC_FN } from "./ipc_key.js";

const OCTET_STREAM = "application/octet-stream";
const JSON_TYPE = "application/json";

const isBinary = (value) => value instanceof ArrayBuffer || ArrayBuffer.isView(value);

function bytesOf(value) {
  return value instanceof ArrayBuffer
    ? new Uint8Array(value)
    : new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
}

function wireForm(_key, value) {
  if (value === null || typeof value !== "object") return value;
  if (typeof value[SERIALIZE_TO_IPC_FN] === "function") return value[SERIALIZE_TO_IPC_FN]();
  if (isBinary(value)) return Array.from(bytesOf(value));
  if (value instanceof Map) return Object.fromEntries(value);
  return value;
}

export const toWireJson = (value) => JSON.stringify(value, wireForm);

export function encodePayload(payload) {
  return isBinary(payload)
    ? { contentType: OCTET_STREAM, body: payload }
    : { contentType: JSON_TYPE, body: toWireJson(payload) };
}

// application/json gives the parsed value, application/octet-stream an
// ArrayBuffer, anything else the body text.
export async function decodeBody(response) {
  const mediaType = (response.headers.get("Content-Type") ?? "").split(";")[0].trim().toLowerCase();
  if (mediaType === OCTET_STREAM) return response.arrayBuffer();
  const text = await response.text();
  return mediaType === JSON_TYPE ? JSON.parse(text) : text;
}
