// Decoding bridge calls from the request scheme and the message channel, and
// encoding the scheme's answers. Everything here reads untrusted page input.
#include "shell/core/bridge_request.hpp"

#include <algorithm>
#include <cctype>

#include "shell/core/json_parse.hpp"
#include "shell/core/json_write.hpp"
#include "shell/core/utf8.hpp"

namespace shell {
namespace {

// Compared against the lowercased start of the URL, so the scheme and host match in any case,
// while the key after them keeps its case.
constexpr std::string_view kUrlPrefix = "ipc://localhost/";

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Gives -1 for anything that is not a hex digit, and callers take a negative value as malformed
// input. For example, 'B' folds to 'b' and gives 11.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char folded = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (folded >= 'a' && folded <= 'f') return folded - 'a' + 10;
  return -1;
}

Error too_large() { return Error{"payload too large: more than " + std::to_string(kMaxPayloadBytes) + " bytes"}; }

// Keys name commands: short, printable, valid UTF-8.
Status check_key(std::string_view key) {
  if (key.empty()) return Error{"the call names no command"};
  if (key.size() > kMaxKeyBytes) return Error{"command key longer than " + std::to_string(kMaxKeyBytes) + " bytes"};
  for (std::size_t at = 0; at < key.size();) {
    // Advances by each code point's encoded length. This rejects the C0 controls below 0x20, DEL,
    // and the C1 range 0x7F to 0x9F.
    const auto decoded = decode_utf8(key, at);
    if (!decoded) return Error{"command key is not valid UTF-8"};
    const char32_t c = decoded->code_point;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return Error{"command key contains a control character"};
    at += decoded->length;
  }
  return success();
}

std::string_view as_text(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

Result<std::string> decode_ipc_key(std::string_view url) {
  if (url.size() < kUrlPrefix.size() || lower(url.substr(0, kUrlPrefix.size())) != kUrlPrefix) {
    return Error{"bridge requests go to " + std::string(kUrlPrefix) + "<command>"};
  }
  const std::string_view encoded = url.substr(kUrlPrefix.size());
  // Checked on the still-encoded text, so "%3F" or "%23" passes here and becomes a literal '?' or
  // '#' in the key.
  if (encoded.find_first_of("?#") != std::string_view::npos) {
    return Error{"bridge request URL has a query or fragment"};
  }
  // Every key byte takes at most three characters; longer is too long anyway.
  if (encoded.size() > 3 * kMaxKeyBytes) {
    return Error{"command key longer than " + std::to_string(kMaxKeyBytes) + " bytes"};
  }
  std::string key;
  for (std::size_t at = 0; at < encoded.size(); ++at) {
    if (encoded[at] != '%') {
      key.push_back(encoded[at]);
      continue;
    }
    // A '%' needs two characters after it. For "a%4", at is 1 and at + 2 is 3, which is not below
    // 3, so high is -1 and decoding fails. "%41" gives 4 * 16 + 1 = 65, which is 'A'.
    const int high = at + 2 < encoded.size() ? hex_value(encoded[at + 1]) : -1;
    const int low = high >= 0 ? hex_value(encoded[at + 2]) : -1;
    if (low < 0) return Error{"malformed percent-encoding in the bridge request URL"};
    // Bytes are decoded one at a time, so multi-byte UTF-8 sequences are built up here and only
    // validated afterwards by check_key.
    key.push_back(static_cast<char>(high * 16 + low));
    at += 2;
  }
  // Runs on the decoded key, so the kMaxKeyBytes limit and the UTF-8 rules apply to the bytes, not
  // to their escaped form.
  if (auto status = check_key(key); !status) return status.error();
  return key;
}

Result<Payload> decode_ipc_body(std::string_view content_type, std::span<const std::uint8_t> body) {
  // The size is checked before the media type, so an oversized body is refused whatever type it
  // claims.
  if (body.size() > kMaxPayloadBytes) return too_large();
  // Without a ';', find gives npos and the whole value is kept. "Application/JSON ; charset=utf-8"
  // becomes "application/json" after lowercasing and trimming.
  std::string media_type = lower(content_type.substr(0, content_type.find(';')));
  const auto not_space = [](unsigned char c) { return std::isspace(c) == 0; };
  media_type.erase(media_type.begin(), std::find_if(media_type.begin(), media_type.end(), not_space));
  media_type.erase(std::find_if(media_type.rbegin(), media_type.rend(), not_space).base(), media_type.end());

  if (media_type == "application/octet-stream") return Payload{Bytes(body.begin(), body.end())};
  if (media_type != "application/json") {
    if (media_type.empty()) return Error{"bridge request has no Content-Type"};
    return Error{"bridge request has an unsupported Content-Type: " + media_type};
  }
  // An empty JSON body reads as an empty object, the same as the channel's missing payload.
  if (body.empty()) return Payload{Json(JsonObject{})};
  auto args = parse_json(as_text(body), JsonLimits{.max_bytes = kMaxPayloadBytes});
  if (!args) return args.error();
  // A body that parses but is an array, string or number is refused, because commands read named
  // arguments.
  if (args.value().as_object() == nullptr) return Error{"command arguments must be a JSON object"};
  return Payload{std::move(args).value()};
}

IpcResponse encode_ipc_response(const CommandResult& result) {
  // A failed call becomes status 400 with its message written as a JSON string.
  if (!result) return IpcResponse{400, "application/json", write_json(Json(result.error().message))};
  // Raw bytes go back unchanged, with the octet-stream type. Every other value is written as JSON.
  if (const auto* bytes = std::get_if<Bytes>(&result.value())) {
    return IpcResponse{200, "application/octet-stream", std::string(as_text(*bytes))};
  }
  return IpcResponse{200, "application/json", write_json(std::get<Json>(result.value()))};
}

Result<ChannelMessage> decode_channel_message(std::string_view text) {
  // The size is checked before parsing, so parse_json never sees more than the limit.
  if (text.size() > kMaxPayloadBytes) return too_large();
  auto parsed = parse_json(text, JsonLimits{.max_bytes = kMaxPayloadBytes});
  if (!parsed) return parsed.error();
  const Json& message = parsed.value();
  if (message.as_object() == nullptr) return Error{"bridge message is not a JSON object"};
  const auto id = [&message](std::string_view name) -> std::optional<std::uint32_t> {
    const Json* value = message.find(name);
    const JsonNumber* number = value == nullptr ? nullptr : value->as_number();
    // An id must be an integer from 0 to UINT32_MAX. For example, 1.5, -1 or 4294967296 give
    // nothing, and the whole message is then dropped because there is no callback to answer.
    if (number == nullptr || !number->integer || *number->integer < 0 || *number->integer > UINT32_MAX) {
      return std::nullopt;
    }
    return static_cast<std::uint32_t>(*number->integer);
  };
  const auto callback = id("callback");
  const auto error = id("error");
  if (!callback || !error) return Error{"bridge message lacks its callback ids"};

  // Once both ids are known, every further problem is stored in request as an error, so that the
  // page's error callback can still be called.
  ChannelMessage channel{*callback, *error};
  const Json* cmd = message.find("cmd");
  if (cmd == nullptr || cmd->as_string() == nullptr) {
    channel.request = Error{"bridge message names no command"};
    return channel;
  }
  if (auto status = check_key(*cmd->as_string()); !status) {
    channel.request = status.error();
    return channel;
  }
  Json* payload = nullptr;
  // Walks the members of the non-const parse result so that the payload can be moved out. When
  // "payload" appears more than once, the last occurrence is used.
  for (auto& member : *parsed.value().as_object()) {
    if (member.key == "payload") payload = &member.value;
  }
  if (payload == nullptr || payload->is_null()) {
    channel.request = BridgeRequest{*cmd->as_string(), Json(JsonObject{})};
  } else if (payload->as_object() != nullptr) {
    channel.request = BridgeRequest{*cmd->as_string(), std::move(*payload)};
  } else if (auto bytes = json_as_bytes(*payload)) {
    channel.request = BridgeRequest{*cmd->as_string(), std::move(*bytes)};
  } else {
    channel.request = Error{"command arguments must be a JSON object or a list of bytes"};
  }
  return channel;
}

}  // namespace shell
