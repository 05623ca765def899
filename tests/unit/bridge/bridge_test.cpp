// The bridge as a back end drives it: requests of the "ipc" scheme and texts
// of the message channel in, answers out.
#include "shell/core/bridge.hpp"

#include <gtest/gtest.h>

#include "bridge_fixture.hpp"
#include "shell/core/json_parse.hpp"

namespace bridge_test {
namespace {

// Same byte view as elsewhere: the span borrows the caller's string and lives no longer than it.
std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class BridgeTransport : public BridgeFixture {
 protected:
  // Uses the application's own permission table rather than the grant-everything one, so refusals
  // for remote pages are the ones the application would give.
  BridgeTransport() : BridgeFixture(Table::application) {}

  // Sends a request as a local page of the main window with a JSON body, unless the caller passes
  // another site or type.
  IpcResponse post(std::string_view url, std::string_view body, const CallSite& site = kLocalMain,
                   std::string_view type = "application/json") {
    return bridge.answer_ipc(IpcRequest{url, type, bytes_of(body)}, site);
  }
};

TEST_F(BridgeTransport, AnswersSchemeRequests) {
  const auto version = post("ipc://localhost/plugin%3Aapp%7Cversion", "{}");
  EXPECT_EQ(version.status, 200);
  EXPECT_EQ(version.content_type, "application/json");
  EXPECT_EQ(version.body, "\"1.0.8\"");

  const auto size = post("ipc://localhost/plugin%3Awindow%7Cinner_size", R"({"label":"main"})");
  EXPECT_EQ(size.status, 200);
  EXPECT_EQ(size.body, R"({"width":1280,"height":800})");
}

// Each stage that can fail answers with status 400 and its message as a JSON string: the
// permission check for a remote page, an unknown command, an empty key, bad JSON and the command's
// own error. Byte 9 in the JSON message is the length of `{"label":`.
TEST_F(BridgeTransport, AnswersFailuresWithStatus400AndTheMessage) {
  const struct {
    const char* url;
    std::string body;
    // A reference member works here because every site bound to it is a namespace-scope constant
    // that outlives the array.
    const CallSite& site;
    const char* answer;
  } cases[] = {
      {"ipc://localhost/plugin%3Awindow%7Cstart_dragging", "{}", kRemoteMain,
       R"("Command plugin:window|start_dragging not allowed by ACL")"},
      {"ipc://localhost/version", "{}", kLocalMain, R"("Command version not found")"},
      {"ipc://localhost/", "{}", kLocalMain, R"("the call names no command")"},
      {"ipc://localhost/plugin%3Awindow%7Ctitle", R"({"label":)", kLocalMain,
       R"("invalid JSON at byte 9: unexpected end of text")"},
      {"ipc://localhost/plugin%3Awindow%7Ctitle", R"({"label":"nowhere"})", kLocalMain,
       R"("window not found: nowhere")"},
  };
  for (const auto& c : cases) {
    const auto answer = post(c.url, c.body, c.site);
    EXPECT_EQ(answer.status, 400) << c.url;
    EXPECT_EQ(answer.content_type, "application/json");
    EXPECT_EQ(answer.body, c.answer);
  }
}

TEST_F(BridgeTransport, RefusesBeforeItReadsTheBody) {
  // A refused page's body is never decoded: an oversized, malformed one gets
  // the refusal, not a parse error or "payload too large".
  const std::string garbage(shell::kMaxPayloadBytes + 1, '[');
  const auto refused = post("ipc://localhost/plugin%3Aapp%7Cname", garbage, kRemoteMain);
  EXPECT_EQ(refused.status, 400);
  EXPECT_EQ(refused.body, R"("Command plugin:app|name not allowed by ACL")");

  // The local page passes the permission check, so only now is the body read, and the size cap
  // refuses it.
  const auto allowed = post("ipc://localhost/plugin%3Aapp%7Cname", garbage, kLocalMain);
  EXPECT_EQ(allowed.status, 400);
  EXPECT_EQ(allowed.body, R"("payload too large: more than 16777216 bytes")");
}

// Channel answers are scripts that call back into the page: a value goes to the `callback` id, a
// refusal or bad key to the `error` id, and a message without both ids, or unreadable text, gets
// no answer at all.
TEST_F(BridgeTransport, AnswersChannelMessagesByScript) {
  EXPECT_EQ(bridge.answer_channel(R"({"cmd":"plugin:app|version","callback":11,"error":12,"payload":{}})", kLocalMain),
            R"(window.__SHELL_INTERNALS__.runCallback(11, "1.0.8"))");
  EXPECT_EQ(bridge.answer_channel(R"({"cmd":"plugin:app|version","callback":11,"error":12})", kRemoteMain),
            R"(window.__SHELL_INTERNALS__.runCallback(12, "Command plugin:app|version not allowed by ACL"))");
  EXPECT_EQ(bridge.answer_channel(R"({"cmd":"bad\u0001key","callback":11,"error":12})", kLocalMain),
            R"(window.__SHELL_INTERNALS__.runCallback(12, "command key contains a control character"))");
  EXPECT_EQ(bridge.answer_channel(R"({"cmd":"plugin:app|version"})", kLocalMain), std::nullopt);
  EXPECT_EQ(bridge.answer_channel("{", kLocalMain), std::nullopt);
}

// Binary answers go back as raw bytes on the scheme, as numbers on the channel.
class BridgeBinary : public BridgeFixture {};

TEST_F(BridgeBinary, SendsBytesRawOnTheSchemeAndAsNumbersOnTheChannel) {
  // The command returns a resource id, which is then passed as `rid` to fetch the same image's
  // pixels.
  const Json rid = value_of("plugin:app|default_window_icon");
  const std::string body = R"({"rid":)" + std::to_string(*rid.as_number()->integer) + "}";

  const auto answer = bridge.answer_ipc(
      IpcRequest{"ipc://localhost/plugin%3Aimage%7Crgba", "application/json", bytes_of(body)}, kLocalMain);
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.content_type, "application/octet-stream");
  // The fixture's 2 x 1 icon comes back as its eight RGBA bytes, unchanged.
  EXPECT_EQ(answer.body, std::string(kIconPixels.begin(), kIconPixels.end()));

  // The same bytes sent over the channel arrive as a JSON list of numbers.
  EXPECT_EQ(
      bridge.answer_channel(R"({"cmd":"plugin:image|rgba","callback":1,"error":2,"payload":)" + body + "}", kLocalMain),
      "window.__SHELL_INTERNALS__.runCallback(1, [255,0,0,255,0,0,255,128])");
}

TEST_F(BridgeBinary, TakesRawBytesAsTheBinaryArgument) {
  const std::string encoded = std::string("IMG") + '\x01' + '\x01' + std::string("\x01\x02\x03\x04", 4);
  // The raw octet-stream body reaches the command as its binary argument; the JSON answer is a
  // resource id, which is then passed to `size`.
  const auto answer = bridge.answer_ipc(
      IpcRequest{"ipc://localhost/plugin%3Aimage%7Cfrom_bytes", "application/octet-stream", bytes_of(encoded)},
      kLocalMain);
  ASSERT_EQ(answer.status, 200) << answer.body;
  const Json size = value_of("plugin:image|size", Json::object({{"rid", shell::parse_json(answer.body).value()}}));
  EXPECT_EQ(size, Json::object({{"width", 1}, {"height", 1}}));
}

}  // namespace
}  // namespace bridge_test
