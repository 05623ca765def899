// An iterative JSON parser: open containers live on a heap stack, so hostile
// nesting meets the depth limit, never the end of the thread's stack.
#include "shell/core/json_parse.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "shell/core/utf8.hpp"

namespace shell {
namespace {

// Tests ASCII '0' to '9' only, as the JSON grammar asks.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Gives the value of one hexadecimal digit of either case, or -1 for any other byte, including the
// '\0' that peek() returns past the end; hex4 refuses on the negative result.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A container being filled, and for objects the key of the member whose
// value comes next.
struct Frame {
  // Starts as an empty array or object; run() appends each completed value to it and, once its
  // closing bracket is read, moves it out as a value of its own.
  Json container;
  // Set by member_key before each member's value is parsed, then moved into that member once the
  // value is complete; arrays leave it unused.
  std::string key;
};

// Single use: at_ and values_ only grow, so each Parser handles one text in one run() call.
class Parser {
 public:
  // Keeps only a view and a reference, so the text and the limits must outlive the parser.
  Parser(std::string_view text, const JsonLimits& limits) : text_(text), limits_(limits) {}

  Result<Json> run();

 private:
  // The byte reported is the offset reached when the error is found, counted from 0.
  Error fail(std::string_view what) const {
    return Error{"invalid JSON at byte " + std::to_string(at_) + ": " + std::string(what)};
  }
  [[nodiscard]] bool at_end() const { return at_ >= text_.size(); }
  // Returns '\0' past the end, so the grammar tests below fail on the end of the text as they
  // would on any other unexpected byte.
  [[nodiscard]] char peek() const { return at_end() ? '\0' : text_[at_]; }
  void skip_space() {
    while (!at_end() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) ++at_;
  }
  // Counts before comparing, so with max_values of 3 the third value passes and the fourth fails.
  bool count_value() { return ++values_ <= limits_.max_values; }

  Result<Json> scalar();
  Result<Json> literal(std::string_view word, Json value);
  Result<Json> number();
  Result<std::string> string();
  Status escape(std::string& out);
  Result<char32_t> hex4();
  Status member_key(Frame& frame);
  Status check_unique_keys(const JsonObject& members);

  std::string_view text_;
  const JsonLimits& limits_;
  // Offset of the next unread byte; every reading method advances it.
  std::size_t at_ = 0;
  std::size_t values_ = 0;
};

// The outer loop starts each value. A container that is not empty is pushed and left for later
// values to fill, while a scalar or an empty container goes straight to the inner loop, which
// files it into the open containers and closes as many as end there. Nesting therefore costs heap
// memory, never recursion.
Result<Json> Parser::run() {
  // Checked before any byte is read, so an oversized text is refused at no cost.
  if (text_.size() > limits_.max_bytes) {
    return Error{"JSON text of " + std::to_string(text_.size()) + " bytes is larger than the limit of " +
                 std::to_string(limits_.max_bytes) + " bytes"};
  }
  std::vector<Frame> stack;
  for (;;) {
    // Here a value starts: either it opens a container, or it is complete.
    skip_space();
    // Every value counts, containers included, so "[[1]]" uses three.
    if (!count_value()) return fail("more than " + std::to_string(limits_.max_values) + " values");
    const char open = peek();
    Json value;
    if (open == '[' || open == '{') {
      // An opening bracket met while max_depth containers are already open fails, even when the
      // new container would be empty.
      if (stack.size() >= limits_.max_depth) {
        return fail("nesting deeper than " + std::to_string(limits_.max_depth) + " levels");
      }
      ++at_;
      skip_space();
      const char close = open == '[' ? ']' : '}';
      // An empty container is complete at once and is never pushed.
      if (peek() == close) {
        ++at_;
        value = open == '[' ? Json(JsonArray{}) : Json(JsonObject{});
      } else {
        stack.push_back(Frame{open == '[' ? Json(JsonArray{}) : Json(JsonObject{}), {}});
        if (open == '{') {
          // For an object the first key and its colon are read now, so the next value the outer
          // loop parses belongs to that member.
          if (auto status = member_key(stack.back()); !status) return status.error();
        }
        continue;
      }
    } else {
      auto parsed = scalar();
      if (!parsed) return parsed.error();
      value = std::move(parsed).value();
    }

    // Put the complete value into its container; where that closes the
    // container, the container in turn is the complete value.
    for (;;) {
      // With no container open, the value is the whole document, and only whitespace may follow
      // it.
      if (stack.empty()) {
        skip_space();
        if (!at_end()) return fail("unexpected text after the value");
        return value;
      }
      Frame& top = stack.back();
      // Null for an array; the object and array branches below are chosen by it.
      auto* members = top.container.as_object();
      if (members != nullptr) {
        members->push_back(JsonMember{std::move(top.key), std::move(value)});
      } else {
        top.container.as_array()->push_back(std::move(value));
      }
      skip_space();
      const char next = peek();
      // After a comma the loop ends and the outer loop parses the next entry; a closing bracket
      // right after the comma then fails there as an unexpected character, which refuses trailing
      // commas.
      if (next == ',') {
        ++at_;
        if (members != nullptr) {
          if (auto status = member_key(top); !status) return status.error();
        }
        break;
      }
      if (next != (members != nullptr ? '}' : ']')) {
        return fail(members != nullptr ? "expected ',' or '}'" : "expected ',' or ']'");
      }
      ++at_;
      if (members != nullptr) {
        // Duplicates are checked once per object, when it closes and all its members are in.
        if (auto status = check_unique_keys(*members); !status) return status.error();
      }
      // The closed container becomes the value to file into its parent, and the loop repeats one
      // level up.
      value = std::move(top.container);
      stack.pop_back();
    }
  }
}

// Reads `"name" :` into frame.key and leaves at_ just past the colon; run() skips the whitespace
// before the value.
Status Parser::member_key(Frame& frame) {
  skip_space();
  if (peek() != '"') return fail("expected a string as member name");
  auto key = string();
  if (!key) return key.error();
  skip_space();
  if (peek() != ':') return fail("expected ':' after member name");
  ++at_;
  frame.key = std::move(key).value();
  return success();
}

// Sorting views of the keys puts equal keys side by side, so one adjacent_find finds any
// duplicate; the members themselves keep their text order.
Status Parser::check_unique_keys(const JsonObject& members) {
  std::vector<std::string_view> keys;
  keys.reserve(members.size());
  for (const auto& member : members) keys.emplace_back(member.key);
  std::sort(keys.begin(), keys.end());
  const auto twice = std::adjacent_find(keys.begin(), keys.end());
  if (twice != keys.end()) return fail("duplicate member name \"" + std::string(*twice) + "\"");
  return success();
}

// Dispatches on the first byte; for a byte that starts no value, the end-of-text message is given
// only when nothing is left.
Result<Json> Parser::scalar() {
  switch (peek()) {
    case '"': {
      auto text = string();
      if (!text) return text.error();
      return Json(std::move(text).value());
    }
    case 't':
      return literal("true", true);
    case 'f':
      return literal("false", false);
    case 'n':
      return literal("null", nullptr);
    default:
      if (peek() == '-' || is_digit(peek())) return number();
      return fail(at_end() ? "unexpected end of text" : "unexpected character");
  }
}

// substr stops at the end of the text, so a cut-off word such as "tru" compares unequal. Only the
// word itself is checked: "trueX" passes here, and run() then refuses the 'X'.
Result<Json> Parser::literal(std::string_view word, Json value) {
  if (text_.substr(at_, word.size()) != word) return fail("unexpected character");
  at_ += word.size();
  return value;
}

// Checks the JSON number grammar by hand, noting the length of the integer part and the exponent's
// value, and only then converts the checked text with from_chars.
Result<Json> Parser::number() {
  const std::size_t start = at_;
  const auto digits = [this] {
    const std::size_t from = at_;
    while (is_digit(peek())) ++at_;
    return at_ - from;
  };
  if (peek() == '-') ++at_;
  const std::size_t int_start = at_;
  // A leading 0 must stand alone: "0.5" passes, "05" fails.
  if (peek() == '0') {
    ++at_;
    if (is_digit(peek())) return fail("leading zero in a number");
  } else if (digits() == 0) {
    return fail("expected a digit");
  }
  // Counts the digits before any decimal point, e.g. 3 for "-123.4"; these place the first
  // significant digit below.
  const std::size_t int_digits = at_ - int_start;
  bool plain_integer = true;
  if (peek() == '.') {
    ++at_;
    plain_integer = false;
    if (digits() == 0) return fail("expected a digit after the decimal point");
  }
  std::int64_t exponent = 0;
  if (peek() == 'e' || peek() == 'E') {
    ++at_;
    plain_integer = false;
    const bool negative = peek() == '-';
    if (peek() == '+' || peek() == '-') ++at_;
    if (!is_digit(peek())) return fail("expected a digit in the exponent");
    // Saturate: only the sign of an absurd exponent matters below.
    while (is_digit(peek())) exponent = std::min<std::int64_t>(exponent * 10 + (text_[at_++] - '0'), 1'000'000'000);
    if (negative) exponent = -exponent;
  }
  // The whole number, sign included.
  const std::string_view text = text_.substr(start, at_ - start);

  JsonNumber number;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), number.value);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Too small rounds to zero; too large has no double and is refused. The
    // decimal magnitude decides which: the first significant digit's place.
    const std::string_view mantissa = text.substr(text.front() == '-' ? 1 : 0);
    const std::size_t first = mantissa.find_first_of("123456789");
    // Example: for "0.001e-400", int_digits is 1 and the first nonzero digit sits at index 4, past
    // the decimal point, so 1 is added back: 1-1-4+1-400 = -403, below 0, so the value becomes
    // zero. For "12e400": 2-1-0+0+400 = 401, refused.
    const auto place = static_cast<std::int64_t>(int_digits) - 1 - static_cast<std::int64_t>(first) +
                       (first > int_digits ? 1 : 0) + exponent;
    if (place >= 0) return fail("number out of range");
    // Keeps the sign, so "-1e-400" reads as negative zero.
    number.value = text.front() == '-' ? -0.0 : 0.0;
  } else if (parsed.ec != std::errc{}) {
    return fail("malformed number");
  }

  std::int64_t exact = 0;
  // A plain integer takes its exact value from the text, so every digit is kept whenever it fits
  // in int64; a larger one keeps only the double.
  if (plain_integer) {
    if (std::from_chars(text.data(), text.data() + text.size(), exact).ec == std::errc{}) number.integer = exact;
  } else if (std::trunc(number.value) == number.value && std::fabs(number.value) <= 0x1p53) {
    // Beyond 2^53 the double may differ from the text's exact value.
    number.integer = static_cast<std::int64_t>(number.value);
  }
  return Json(number);
}

// Called with at_ on the opening quote, and returns with at_ past the closing one. ASCII bytes are
// copied, escapes are decoded, and multibyte sequences are copied byte for byte once decode_utf8
// accepts them.
Result<std::string> Parser::string() {
  ++at_;  // the opening quote
  std::string out;
  for (;;) {
    if (at_end()) return fail("unterminated string");
    const auto c = static_cast<unsigned char>(text_[at_]);
    if (c == '"') {
      ++at_;
      return out;
    }
    if (c == '\\') {
      if (auto status = escape(out); !status) return status.error();
    } else if (c < 0x20) {
      return fail("control character in a string");
    } else if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++at_;
    } else {
      const auto decoded = decode_utf8(text_, at_);
      if (!decoded) return fail("invalid UTF-8");
      out.append(text_.substr(at_, decoded->length));
      at_ += decoded->length;
    }
  }
}

// Called with at_ on the backslash; on success at_ ends after the escape, and its UTF-8 bytes have
// been appended to out.
Status Parser::escape(std::string& out) {
  ++at_;  // the backslash
  const char kind = peek();
  ++at_;
  switch (kind) {
    case '"':
    case '\\':
    case '/':
      out.push_back(kind);
      return success();
    case 'b':
      out.push_back('\b');
      return success();
    case 'f':
      out.push_back('\f');
      return success();
    case 'n':
      out.push_back('\n');
      return success();
    case 'r':
      out.push_back('\r');
      return success();
    case 't':
      out.push_back('\t');
      return success();
    case 'u':
      break;
    default:
      // Steps back so the error points at the byte after the backslash.
      --at_;
      return fail("invalid escape");
  }
  auto unit = hex4();
  if (!unit) return unit.error();
  char32_t code_point = unit.value();
  if (code_point >= 0xDC00 && code_point <= 0xDFFF) return fail("unpaired low surrogate");
  if (code_point >= 0xD800 && code_point <= 0xDBFF) {
    if (text_.substr(at_, 2) != "\\u") return fail("unpaired high surrogate");
    at_ += 2;
    auto low = hex4();
    if (!low) return low.error();
    if (low.value() < 0xDC00 || low.value() > 0xDFFF) return fail("unpaired high surrogate");
    code_point = 0x10000 + ((code_point - 0xD800) << 10U) + (low.value() - 0xDC00);
  }
  append_utf8(out, code_point);
  return success();
}

// Reads exactly four hex digits, most significant first, so "00e9" gives 0xE9; at_ ends after
// them.
Result<char32_t> Parser::hex4() {
  char32_t unit = 0;
  for (int i = 0; i < 4; ++i) {
    const int digit = hex_value(peek());
    if (digit < 0) return fail("invalid \\u escape");
    unit = (unit << 4U) | static_cast<char32_t>(digit);
    ++at_;
  }
  return unit;
}

}  // namespace

// A fresh parser for each call; limits default to JsonLimits{}.
Result<Json> parse_json(std::string_view text, const JsonLimits& limits) { return Parser(text, limits).run(); }

}  // namespace shell
