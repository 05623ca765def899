// Decoding bridge calls from both transports, and encoding the answers.
#include "shell/core/bridge_request.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using shell::Bytes;
using shell::Json;
using shell::Payload;

// Views the string's characters as unsigned bytes without copying, so the span is valid only while
// `text` lives; each caller here passes a literal or a string that outlives the decode call.
std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Each case pairs a URL with the key it must decode to: percent escapes decode whatever the case
// of their hex digits, scheme and host match without regard to case, unescaped `:` and `|` pass
// through as they are, and escaped multi-byte sequences come back as the same raw bytes.
TEST(IpcKey, DecodesThePercentEncodedKey) {
  const struct {
    const char* url;
    const char* key;
  } cases[] = {
      {"ipc://localhost/plugin%3Awindow%7Cstart_dragging", "plugin:window|start_dragging"},
      {"ipc://localhost/plugin:app|version", "plugin:app|version"},
      {"IPC://LOCALHOST/plugin%3aapp%7cname", "plugin:app|name"},
      {"ipc://localhost/my_command", "my_command"},
      {"ipc://localhost/%C3%A9", "\xC3\xA9"},
  };
  for (const auto& c : cases) {
    const auto key = shell::decode_ipc_key(c.url);
    // ASSERT rather than EXPECT, because the next line reads `key.value()`, which needs a success.
    // The streamed message is evaluated only when the assertion fails, so `error()` is read only
    // when the result holds one.
    ASSERT_TRUE(key.ok()) << c.url << ": " << key.error().message;
    EXPECT_EQ(key.value(), c.key);
  }
}

TEST(IpcKey, RefusesMalformedUrlsAndKeys) {
  // The key after the 16-character prefix is exactly 256 bytes, the longest accepted; the `longest
  // + "k"` case below has 257 and must fail, which pins the limit from both sides.
  const std::string longest = "ipc://localhost/" + std::string(256, 'k');
  EXPECT_TRUE(shell::decode_ipc_key(longest).ok());
  // Refusals are checked by exact message. A wrong scheme, a wrong host and a missing path all
  // share one message, while an empty path after the slash counts as naming no command. Control
  // characters are refused whether they arrive as one escaped byte or as a two-byte sequence, and
  // a NUL is refused as well.
  const struct {
    std::string url;
    const char* message;
  } cases[] = {
      {"https://localhost/plugin%3Aapp%7Cname", "bridge requests go to ipc://localhost/<command>"},
      {"ipc://evil/plugin%3Aapp%7Cname", "bridge requests go to ipc://localhost/<command>"},
      {"ipc://localhost", "bridge requests go to ipc://localhost/<command>"},
      {"ipc://localhost/", "the call names no command"},
      {"ipc://localhost/a?b=c", "bridge request URL has a query or fragment"},
      {"ipc://localhost/a#b", "bridge request URL has a query or fragment"},
      {"ipc://localhost/a%2", "malformed percent-encoding in the bridge request URL"},
      {"ipc://localhost/a%zz", "malformed percent-encoding in the bridge request URL"},
      {"ipc://localhost/a%0Ab", "command key contains a control character"},
      {"ipc://localhost/a%7Fb", "command key contains a control character"},
      {"ipc://localhost/a%C2%85b", "command key contains a control character"},  // U+0085, a C1 control
      {"ipc://localhost/a%00b", "command key contains a control character"},
      {"ipc://localhost/%C0%AF", "command key is not valid UTF-8"},
      {"ipc://localhost/%ED%A0%80", "command key is not valid UTF-8"},
      {"ipc://localhost/%FF", "command key is not valid UTF-8"},
      {longest + "k", "command key longer than 256 bytes"},
      {"ipc://localhost/" + std::string(100000, 'k'), "command key longer than 256 bytes"},
  };
  for (const auto& c : cases) {
    const auto key = shell::decode_ipc_key(c.url);
    // Failure output is cut to 80 characters because one case's URL is over 100000 characters
    // long.
    ASSERT_FALSE(key.ok()) << c.url.substr(0, 80);
    EXPECT_EQ(key.error().message, c.message) << c.url.substr(0, 80);
  }
}

// The body is read according to its Content-Type: JSON is parsed into an argument object, and
// octet-stream is kept as raw bytes.
TEST(IpcBody, DecodesJsonArgumentsAndRawBytes) {
  const auto json = shell::decode_ipc_body("application/json", bytes_of(R"({"label":"main"})"));
  ASSERT_TRUE(json.ok()) << json.error().message;
  EXPECT_EQ(std::get<Json>(json.value()), Json::object({{"label", "main"}}));

  // The media type is matched after trimming spaces and ignoring case, and a parameter after `;`
  // such as a charset does not stop the match.
  const auto with_charset = shell::decode_ipc_body(" Application/JSON ; charset=utf-8", bytes_of("{}"));
  ASSERT_TRUE(with_charset.ok()) << with_charset.error().message;

  // An empty JSON body is taken as no arguments and yields an empty object, not a parse error.
  const auto empty = shell::decode_ipc_body("application/json", {});
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(std::get<Json>(empty.value()), Json(shell::JsonObject{}));

  // Built with an explicit length because the first byte is NUL, which would end a C-string
  // constructor at once.
  const std::string binary("\x00\xFF\x10", 3);
  const auto raw = shell::decode_ipc_body("application/octet-stream", bytes_of(binary));
  ASSERT_TRUE(raw.ok());
  EXPECT_EQ(std::get<Bytes>(raw.value()), (Bytes{0x00, 0xFF, 0x10}));
}

// An empty type, a type other than JSON or octet-stream, a JSON value that is not an object and
// truncated JSON are each refused with their own message; byte 5 in the last message is the length
// of `{"a":`, where the text ends before a value.
TEST(IpcBody, RefusesBodiesItCannotTake) {
  const struct {
    const char* content_type;
    std::string body;
    const char* message;
  } cases[] = {
      {"", "{}", "bridge request has no Content-Type"},
      {"text/plain;charset=UTF-8", "{}", "bridge request has an unsupported Content-Type: text/plain"},
      {"application/json", "[1,2]", "command arguments must be a JSON object"},
      {"application/json", "\"text\"", "command arguments must be a JSON object"},
      {"application/json", "{\"a\":", "invalid JSON at byte 5: unexpected end of text"},
  };
  for (const auto& c : cases) {
    const auto decoded = shell::decode_ipc_body(c.content_type, bytes_of(c.body));
    ASSERT_FALSE(decoded.ok()) << c.body;
    EXPECT_EQ(decoded.error().message, c.message);
  }
}

// The size check comes before the media type is looked at, so every type here, `image/png`
// included, gets the size message. 64 << 20 is 67108864 bytes against a cap of 16777216, which is
// 16 << 20.
TEST(IpcBody, RefusesPayloadsAboveTheCapBeforeLookingAtThem) {
  // 64 MiB arrive; the cap is 16 MiB, whatever the media type.
  const Bytes huge(std::size_t{64} << 20U, '[');
  for (const char* type : {"application/json", "application/octet-stream", "image/png"}) {
    const auto decoded = shell::decode_ipc_body(type, huge);
    ASSERT_FALSE(decoded.ok());
    EXPECT_EQ(decoded.error().message, "payload too large: more than 16777216 bytes");
  }
  // A body of exactly `kMaxPayloadBytes` is accepted, so only bodies longer than the cap are
  // refused.
  const Bytes at_cap(shell::kMaxPayloadBytes, 'x');
  EXPECT_TRUE(shell::decode_ipc_body("application/octet-stream", at_cap).ok());
}

// A value becomes status 200 with serialised JSON, bytes become status 200 with octet-stream, and
// an error becomes status 400 whose body is its message written as a JSON string literal.
TEST(IpcResponse, EncodesValuesBytesAndErrors) {
  const auto value = shell::encode_ipc_response(Json::object({{"width", 32}}));
  EXPECT_EQ(value.status, 200);
  EXPECT_EQ(value.content_type, "application/json");
  EXPECT_EQ(value.body, R"({"width":32})");

  const auto bytes = shell::encode_ipc_response(Bytes{1, 0, 255});
  EXPECT_EQ(bytes.status, 200);
  EXPECT_EQ(bytes.content_type, "application/octet-stream");
  // Explicit length, because the body contains a NUL byte.
  EXPECT_EQ(bytes.body, std::string("\x01\x00\xFF", 3));

  const auto error = shell::encode_ipc_response(shell::Error{"Command plugin:x|y not allowed by ACL"});
  EXPECT_EQ(error.status, 400);
  EXPECT_EQ(error.content_type, "application/json");
  EXPECT_EQ(error.body, R"("Command plugin:x|y not allowed by ACL")");
}

// The channel envelope carries two callback ids, `callback` for success and `error` for failure.
// 4294967295 is the largest 32-bit unsigned value and must still be accepted.
TEST(ChannelMessage, DecodesTheEnvelopeAndTheCall) {
  const auto message = shell::decode_channel_message(
      R"({"cmd":"plugin:window|title","callback":4294967295,"error":7,"payload":{"label":"main"},"options":{}})");
  ASSERT_TRUE(message.ok()) << message.error().message;
  EXPECT_EQ(message.value().callback, 4294967295U);
  EXPECT_EQ(message.value().error, 7U);
  ASSERT_TRUE(message.value().request.ok());
  EXPECT_EQ(message.value().request.value().key, "plugin:window|title");
  EXPECT_EQ(std::get<Json>(message.value().request.value().payload), Json::object({{"label", "main"}}));

  // A binary payload arrives as a list of byte values.
  const auto binary = shell::decode_channel_message(R"({"cmd":"k","callback":1,"error":2,"payload":[0,255]})");
  ASSERT_TRUE(binary.ok());
  EXPECT_EQ(std::get<Bytes>(binary.value().request.value().payload), (Bytes{0, 255}));

  // No payload is no arguments.
  const auto bare = shell::decode_channel_message(R"({"cmd":"k","callback":1,"error":2})");
  ASSERT_TRUE(bare.ok());
  EXPECT_EQ(std::get<Json>(bare.value().request.value().payload), Json(shell::JsonObject{}));
}

// When both callback ids can be read, a bad command or payload still decodes: the message succeeds
// and only its `request` holds the error, so the failure can be sent to the `error` callback.
TEST(ChannelMessage, AnswersMalformedCallsWhenItKnowsWhomTo) {
  const struct {
    const char* text;
    const char* message;
  } answerable[] = {
      {R"({"callback":1,"error":2})", "bridge message names no command"},
      {R"({"cmd":5,"callback":1,"error":2})", "bridge message names no command"},
      {R"({"cmd":"a\u0007b","callback":1,"error":2})", "command key contains a control character"},
      {R"({"cmd":"k","callback":1,"error":2,"payload":"x"})",
       "command arguments must be a JSON object or a list of bytes"},
      {R"({"cmd":"k","callback":1,"error":2,"payload":[256]})",
       "command arguments must be a JSON object or a list of bytes"},
  };
  for (const auto& c : answerable) {
    const auto message = shell::decode_channel_message(c.text);
    ASSERT_TRUE(message.ok()) << c.text;
    EXPECT_EQ(message.value().error, 2U);
    ASSERT_FALSE(message.value().request.ok()) << c.text;
    EXPECT_EQ(message.value().request.error().message, c.message);
  }

  // None of these yields two usable ids: the text is not a JSON object, `error` is missing, or
  // `callback` is negative, one past the 32-bit maximum, fractional or a string. With nobody to
  // answer, the whole decode fails.
  const char* unanswerable[] = {
      "not json",
      "[1,2]",
      R"({"cmd":"k","callback":1})",
      R"({"cmd":"k","callback":-1,"error":2})",
      R"({"cmd":"k","callback":4294967296,"error":2})",
      R"({"cmd":"k","callback":1.5,"error":2})",
      R"({"cmd":"k","callback":"1","error":2})",
  };
  for (const char* text : unanswerable) EXPECT_FALSE(shell::decode_channel_message(text).ok()) << text;
}

}  // namespace
