// What travels over the page bridge in either direction: a JSON value, or raw
// bytes for binary data ("application/octet-stream").
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "shell/core/json.hpp"
#include "shell/core/result.hpp"

namespace shell {

using Bytes = std::vector<std::uint8_t>;
using Payload = std::variant<Json, Bytes>;

// A command's answer: its value, or the message the page's call rejects with.
class CommandResult : public Result<Payload> {
 public:
  using Result<Payload>::Result;
  CommandResult(Json value) : Result<Payload>(Payload{std::move(value)}) {}   // NOLINT(google-explicit-constructor)
  CommandResult(Bytes bytes) : Result<Payload>(Payload{std::move(bytes)}) {}  // NOLINT(google-explicit-constructor)
};

// Raw bytes as JSON for carriers that have only JSON: an array of numbers
// from 0 to 255, and back; nothing when the value is no such array.
Json bytes_as_json(const Bytes& bytes);
std::optional<Bytes> json_as_bytes(const Json& value);

}  // namespace shell
