// The wire forms of bridge calls and their answers.
//
// The request scheme: the page sends each call as a POST to
//   ipc://localhost/<key, percent-encoded>
// with the arguments as the body: "application/json" for a JSON object of
// arguments, "application/octet-stream" for raw bytes. The answer has status
// 200 and the command's value as its body (JSON, or raw bytes with
// "application/octet-stream"), or status 400 and a JSON string holding the
// error message.
//
// The message channel (the fallback when the scheme fails): the page posts
// the JSON text {"cmd": key, "callback": n, "error": m, "payload": {...}}
// and the answer comes back as a script that calls the page's callback n
// with the value, or m with the error message (see page_callback.hpp). Raw
// bytes cannot travel this way: the page sends them as a list of numbers and
// receives them so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/core/payload.hpp"
#include "shell/core/result.hpp"

namespace shell {

// Bodies and messages above this size are refused with "payload too large".
// A transport reading a request body stops after kMaxPayloadBytes + 1 bytes:
// what it read is enough to refuse the call.
inline constexpr std::size_t kMaxPayloadBytes = std::size_t{16} << 20U;
inline constexpr std::size_t kMaxKeyBytes = 256;

// What the request scheme handler hands over of one request. The key and the
// body are decoded apart, so that a call can be judged before its body is read.
struct IpcRequest {
  std::string_view url;
  std::string_view content_type;
  std::span<const std::uint8_t> body;
};

// The command key from the request URL: "ipc://localhost/" followed by the
// percent-encoded key, with no query or fragment. The key must be valid UTF-8
// without control characters and at most kMaxKeyBytes long.
Result<std::string> decode_ipc_key(std::string_view url);

// The arguments from the body, by its media type (parameters such as
// "; charset=utf-8" are ignored). A JSON body must hold an object; an empty
// JSON body stands for no arguments.
Result<Payload> decode_ipc_body(std::string_view content_type, std::span<const std::uint8_t> body);

struct IpcResponse {
  int status = 200;
  std::string_view content_type;
  std::string body;
};

IpcResponse encode_ipc_response(const CommandResult& result);

struct BridgeRequest {
  std::string key;
  Payload payload;
};

// One message of the message channel. The ids are known whenever the message
// is answered at all; the request itself may still be malformed.
struct ChannelMessage {
  std::uint32_t callback = 0;
  std::uint32_t error = 0;
  Result<BridgeRequest> request = Error{};
};

// Nothing to answer to when the text is no JSON object with both ids.
Result<ChannelMessage> decode_channel_message(std::string_view text);

}  // namespace shell
