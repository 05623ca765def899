// Conversions of bridge payloads.
#include "shell/core/payload.hpp"

namespace shell {

// Each byte becomes one integer element, in order; an empty buffer gives an empty array.
Json bytes_as_json(const Bytes& bytes) {
  JsonArray items;
  items.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) items.emplace_back(byte);
  return items;
}

// All or nothing: a non-array, or any element that is not an integer from 0 to 255, fails the
// whole conversion; an empty array gives empty bytes.
std::optional<Bytes> json_as_bytes(const Json& value) {
  const auto* items = value.as_array();
  if (items == nullptr) return std::nullopt;
  Bytes bytes;
  bytes.reserve(items->size());
  for (const auto& item : *items) {
    const auto* number = item.as_number();
    if (number == nullptr || !number->integer || *number->integer < 0 || *number->integer > 255) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(*number->integer));
  }
  return bytes;
}

}  // namespace shell
