// Reading arguments out of a bridge call's payload.
#include "shell/core/command_args.hpp"

namespace shell {
namespace {

// A whole number from the JSON value, if it is one within [low, high].
std::optional<std::int64_t> whole(const Json& value, std::int64_t low, std::int64_t high) {
  // Needs the number's integer form, so 3.5, or a value outside [low, high], gives nothing.
  const auto* number = value.as_number();
  if (number == nullptr || !number->integer || *number->integer < low || *number->integer > high) return std::nullopt;
  return *number->integer;
}

}  // namespace

Error CommandArgs::invalid(std::string_view name, std::string_view problem) const {
  return Error{"command " + std::string(command_) + ": argument `" + std::string(name) + "` " + std::string(problem)};
}

const Json* CommandArgs::find(std::string_view name) const {
  // A raw-bytes payload has no named arguments, so every lookup by name finds nothing.
  const auto* object = std::get_if<Json>(&args_);
  if (object == nullptr) return nullptr;
  const Json* value = object->find(name);
  // An explicit null counts as absent, so {"x": null} reads as a missing x.
  return value == nullptr || value->is_null() ? nullptr : value;
}

Result<const Json*> CommandArgs::value(std::string_view name) const {
  const Json* found = find(name);
  // Yields, for example, "command listen: argument `handler` is missing".
  if (found == nullptr) return invalid(name, "is missing");
  return found;
}

Result<std::string> CommandArgs::string(std::string_view name) const {
  auto found = value(name);
  if (!found) return found.error();
  const auto* text = found.value()->as_string();
  if (text == nullptr) return invalid(name, "must be a string");
  return *text;
}

Result<std::optional<std::string>> CommandArgs::optional_string(std::string_view name) const {
  // An absent or null argument gives an empty optional, while one that is present but not a string
  // is still an error.
  if (find(name) == nullptr) return std::optional<std::string>{};
  auto text = string(name);
  if (!text) return text.error();
  return std::optional<std::string>{std::move(text).value()};
}

Result<std::vector<std::string>> CommandArgs::strings(std::string_view name) const {
  auto found = value(name);
  if (!found) return found.error();
  const auto* items = found.value()->as_array();
  if (items == nullptr) return invalid(name, "must be a list of strings");
  std::vector<std::string> texts;
  texts.reserve(items->size());
  for (const auto& item : *items) {
    const auto* text = item.as_string();
    // A single non-string item fails the whole list, and no partial result is returned.
    if (text == nullptr) return invalid(name, "must be a list of strings");
    texts.push_back(*text);
  }
  return texts;
}

Result<double> CommandArgs::number(std::string_view name) const {
  auto found = value(name);
  if (!found) return found.error();
  const auto* number = found.value()->as_number();
  if (number == nullptr) return invalid(name, "must be a number");
  // Any JSON number is accepted, with no range or integer check.
  return number->value;
}

Result<std::uint32_t> CommandArgs::u32(std::string_view name) const {
  auto found = value(name);
  if (!found) return found.error();
  // Both bounds are inclusive, so -1 and 4294967296 are refused while 0 and 4294967295 pass.
  const auto number = whole(*found.value(), 0, UINT32_MAX);
  if (!number) return invalid(name, "must be a whole number from 0 to 4294967295");
  return static_cast<std::uint32_t>(*number);
}

Result<Bytes> CommandArgs::bytes(std::string_view name) const {
  // When the page sent raw bytes, the whole payload is the answer whatever name is asked for.
  // Otherwise the named argument must convert from a list of numbers.
  if (const auto* raw = std::get_if<Bytes>(&args_)) return *raw;
  auto found = value(name);
  if (!found) return found.error();
  auto bytes = json_as_bytes(*found.value());
  if (!bytes) return invalid(name, "must be a list of bytes");
  return std::move(*bytes);
}

}  // namespace shell
