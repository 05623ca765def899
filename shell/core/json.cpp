// The JSON value's construction, lookup, comparison and flat tear-down.
#include "shell/core/json.hpp"

#include <cmath>
#include <utility>

namespace shell {
namespace {

// Empty arrays and objects count as leaves here: destroying them needs no nested teardown, so they
// never enter the work list.
bool has_children(const Json& value) {
  if (const auto* items = value.as_array()) return !items->empty();
  if (const auto* members = value.as_object()) return !members->empty();
  return false;
}

// Moves the nested containers of `value` onto the work list, leaving only
// leaves and emptied containers behind for its own destructor.
void take_children(Json& value, std::vector<Json>& pending) {
  const auto take = [&pending](Json& child) {
    if (has_children(child)) pending.push_back(std::move(child));
  };
  if (auto* items = value.as_array()) {
    for (auto& item : *items) take(item);
  } else if (auto* members = value.as_object()) {
    for (auto& member : *members) take(member.value);
  }
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(JsonNumber value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(JsonArray items) : value_(std::move(items)) {}
Json::Json(JsonObject members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;

// Integral doubles also get the exact integer: 3.0 keeps integer 3, while 2.5, NaN, infinity and
// 1e19 (past 2^63) keep only the double; -2^63 is accepted because it is exactly INT64_MIN.
Json::Json(double value) {
  JsonNumber number{value, std::nullopt};
  // 2^63 itself is out of range; every double below it converts exactly.
  if (std::isfinite(value) && std::trunc(value) == value && value >= -0x1p63 && value < 0x1p63) {
    number.integer = static_cast<std::int64_t>(value);
  }
  value_ = number;
}

// Each popped item loses its nested containers before it goes out of scope, so its own destructor
// meets only childless children and never recurses deeper.
Json::~Json() {
  if (!has_children(*this)) return;
  std::vector<Json> pending;
  take_children(*this, pending);
  while (!pending.empty()) {
    Json item = std::move(pending.back());
    pending.pop_back();
    take_children(item, pending);
  }
}

Json Json::object(std::initializer_list<JsonMember> members) { return JsonObject(members); }

// A linear scan in member order; with duplicate keys the first one wins.
const Json* Json::find(std::string_view key) const {
  const auto* members = as_object();
  if (members == nullptr) return nullptr;
  for (const auto& member : *members) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

// Kind and content must match; objects are ordered vectors, so the same members in another order
// are unequal, while 3 and 3.0 both carry integer 3 and compare equal.
bool operator==(const Json& a, const Json& b) { return a.value_ == b.value_; }

}  // namespace shell
