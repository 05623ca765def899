// The JSON value of the page bridge: arguments that pages send and answers
// that go back. Objects keep their members in the order they were given.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace shell {

class Json;
struct JsonMember;
using JsonArray = std::vector<Json>;
using JsonObject = std::vector<JsonMember>;

// Every number is held as a double; an integral one that fits also keeps its
// exact 64-bit value, so ids and sizes above 2^53 survive a round trip.
struct JsonNumber {
  double value = 0.0;
  std::optional<std::int64_t> integer;
  friend bool operator==(const JsonNumber&, const JsonNumber&) = default;
};

class Json {
 public:
  enum class Kind { null, boolean, number, string, array, object };

  // Defined where JsonMember is complete: the value holds vectors of it.
  Json();
  Json(std::nullptr_t);         // NOLINT(google-explicit-constructor)
  Json(bool value);             // NOLINT(google-explicit-constructor)
  Json(double value);           // NOLINT(google-explicit-constructor)
  Json(JsonNumber value);       // NOLINT(google-explicit-constructor)
  Json(const char* text);       // NOLINT(google-explicit-constructor)
  Json(std::string text);       // NOLINT(google-explicit-constructor)
  Json(std::string_view text);  // NOLINT(google-explicit-constructor)
  Json(JsonArray items);        // NOLINT(google-explicit-constructor)
  Json(JsonObject members);     // NOLINT(google-explicit-constructor)
  template <std::integral T>
  requires(!std::same_as<T, bool>) Json(T value) : value_(integral(value)) {}  // NOLINT(google-explicit-constructor)

  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  // Tears nested values down with a work list instead of recursion, so no
  // nesting depth can exhaust the stack.
  ~Json();

  static Json object(std::initializer_list<JsonMember> members);

  [[nodiscard]] Kind kind() const { return static_cast<Kind>(value_.index()); }
  [[nodiscard]] bool is_null() const { return kind() == Kind::null; }

  // Each gives nothing when the value is of another kind.
  [[nodiscard]] const bool* as_bool() const { return std::get_if<bool>(&value_); }
  [[nodiscard]] const JsonNumber* as_number() const { return std::get_if<JsonNumber>(&value_); }
  [[nodiscard]] const std::string* as_string() const { return std::get_if<std::string>(&value_); }
  [[nodiscard]] const JsonArray* as_array() const { return std::get_if<JsonArray>(&value_); }
  [[nodiscard]] JsonArray* as_array() { return std::get_if<JsonArray>(&value_); }
  [[nodiscard]] const JsonObject* as_object() const { return std::get_if<JsonObject>(&value_); }
  [[nodiscard]] JsonObject* as_object() { return std::get_if<JsonObject>(&value_); }

  // The member's value in an object; nothing for a missing key or a non-object.
  [[nodiscard]] const Json* find(std::string_view key) const;

  friend bool operator==(const Json&, const Json&);

 private:
  template <std::integral T>
  static JsonNumber integral(T value) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
      if (value > static_cast<std::uint64_t>(INT64_MAX)) return {static_cast<double>(value), std::nullopt};
    }
    return {static_cast<double>(value), static_cast<std::int64_t>(value)};
  }

  std::variant<std::monostate, bool, JsonNumber, std::string, JsonArray, JsonObject> value_;
};

struct JsonMember {
  std::string key;
  Json value;
  friend bool operator==(const JsonMember&, const JsonMember&) = default;
};

}  // namespace shell
