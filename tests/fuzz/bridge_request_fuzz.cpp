// Untrusted page input against the bridge's decoders and the judge: every
// input must come back as a value or an error, never a crash, a hang or a
// leak, and every JSON value must survive a write and a re-read unchanged.
//
// The first byte picks the form (its low two bits: 0 "ipc" request, 1
// channel message, else bare JSON) and the call site (bit 2: local origin,
// bit 3: window "main"). An "ipc" request is URL, Content-Type and body, split
// at the first two newlines; the other forms take the whole rest.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "config/permission_table.hpp"
#include "shell/core/bridge_request.hpp"
#include "shell/core/json_parse.hpp"
#include "shell/core/json_write.hpp"
#include "shell/core/judge.hpp"

namespace {

using namespace shell;

// Like an assertion, but also in builds without them.
void require(bool holds) {
  if (!holds) std::abort();
}

void check_round_trip(const Json& value) {
  const std::string written = write_json(value);
  const auto reread = parse_json(written, JsonLimits{.max_bytes = SIZE_MAX, .max_values = SIZE_MAX});
  require(reread.ok());
  require(reread.value() == value);
  require(write_json(reread.value()) == written);
}

void check_payload(const Payload& payload) {
  if (const auto* json = std::get_if<Json>(&payload)) check_round_trip(*json);
}

// Judges the key as coming from the call site the selector names; the
// answer must agree with the table's rules.
void judge_key(const PermissionJudge& judge, std::string_view key, std::uint8_t selector) {
  const bool local = (selector & 1U) != 0;
  const std::string_view window = (selector & 2U) != 0 ? "main" : "other";
  const CallOrigin origin = local ? CallOrigin::local() : CallOrigin::remote("https://vault.example/");
  const Judgement judgement = judge.judge(CommandCall{key, window, window, origin});
  if (judgement.verdict() == Verdict::allowed) require(local && window == "main");
  if (!key.starts_with("plugin:")) require(judgement.verdict() == Verdict::unjudged);
}

std::string_view take_line(std::string_view& rest) {
  const std::size_t end = rest.find('\n');
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const PermissionTable table = larchmoss::config::permission_table().value();
  static const PermissionJudge judge(table.resolved);
  if (size == 0) return 0;

  const std::uint8_t selector = data[0];
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (selector & 3U) {
    case 0: {
      const std::string_view url = take_line(rest);
      const std::string_view content_type = take_line(rest);
      const auto body = std::span(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size());
      // As the bridge does it: the key, its judgement, then the body.
      const auto key = decode_ipc_key(url);
      if (key) judge_key(judge, key.value(), selector >> 2U);
      const auto payload = decode_ipc_body(content_type, body);
      if (payload) check_payload(payload.value());
      break;
    }
    case 1: {
      const auto message = decode_channel_message(rest);
      if (message && message.value().request) {
        judge_key(judge, message.value().request.value().key, selector >> 2U);
        check_payload(message.value().request.value().payload);
      }
      break;
    }
    default: {
      const auto value = parse_json(rest);
      if (value) check_round_trip(value.value());
      break;
    }
  }
  return 0;
}
