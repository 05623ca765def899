// JSON parsing: the grammar's edges, UTF-8 and escapes, numbers, and the
// limits that keep hostile texts from costing stack or memory.
#include "shell/core/json_parse.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using shell::Json;
using shell::JsonLimits;
using shell::parse_json;

// White space around the value is accepted; integer is filled for 1 but empty for -2.5, and find
// gives nullptr for a member that is absent.
TEST(JsonParse, ReadsEveryKindOfValue) {
  const auto parsed = parse_json(R"( {"a": [1, -2.5, true, false, null, "x"], "b": {}, "c": []} )");
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  const Json& value = parsed.value();
  const auto& items = *value.find("a")->as_array();
  ASSERT_EQ(items.size(), 6U);
  EXPECT_EQ(*items[0].as_number()->integer, 1);
  EXPECT_EQ(items[1].as_number()->value, -2.5);
  EXPECT_FALSE(items[1].as_number()->integer.has_value());
  EXPECT_TRUE(*items[2].as_bool());
  EXPECT_FALSE(*items[3].as_bool());
  EXPECT_TRUE(items[4].is_null());
  EXPECT_EQ(*items[5].as_string(), "x");
  EXPECT_TRUE(value.find("b")->as_object()->empty());
  EXPECT_TRUE(value.find("c")->as_array()->empty());
  EXPECT_EQ(value.find("d"), nullptr);
}

// Members come back in text order, not sorted, so z stays first.
TEST(JsonParse, KeepsMemberOrder) {
  const auto parsed = parse_json(R"({"z": 1, "a": 2, "m": 3})");
  ASSERT_TRUE(parsed.ok());
  const auto& members = *parsed.value().as_object();
  ASSERT_EQ(members.size(), 3U);
  EXPECT_EQ(members[0].key, "z");
  EXPECT_EQ(members[1].key, "a");
  EXPECT_EQ(members[2].key, "m");
}

TEST(JsonParse, DecodesEscapes) {
  const struct {
    const char* text;
    std::string expected;
  } cases[] = {
      {R"("\" \\ \/ \b \f \n \r \t")", "\" \\ / \b \f \n \r \t"},
      {R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},  // a surrogate pair is one code point
      {R"("\uDBFF\uDFFF")", "\xF4\x8F\xBF\xBF"},  // the last code point
      {R"("\u0000")", std::string(1, '\0')},
      {"\"\xC3\xA9\xF0\x9F\x98\x80\"", "\xC3\xA9\xF0\x9F\x98\x80"},  // raw UTF-8 passes unchanged
  };
  for (const auto& c : cases) {
    const auto parsed = parse_json(c.text);
    ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error().message;
    EXPECT_EQ(*parsed.value().as_string(), c.expected) << c.text;
  }
}

// Each number keeps a double and, when the value is whole and fits int64, an exact integer,
// however it was written: 1e3 gives 1000 and 2.50E+1 gives 25, while 1.5 has none.
// 9223372036854775808 is one past INT64_MAX, so only the double remains. A value too small
// underflows to 0 and is accepted, while one too large is refused in the next test.
TEST(JsonParse, KeepsIntegersExactAndDoublesClose) {
  const struct {
    const char* text;
    double value;
    std::optional<std::int64_t> integer;
  } cases[] = {
      {"0", 0.0, 0},
      {"-0", -0.0, 0},
      {"9007199254740993", 9007199254740992.0, 9007199254740993},  // above 2^53: the integer stays exact
      {"9223372036854775807", 9223372036854775807.0, INT64_MAX},
      {"-9223372036854775808", -9223372036854775808.0, INT64_MIN},
      {"9223372036854775808", 9223372036854775808.0, std::nullopt},  // beyond int64: double only
      {"123456789012345678901234567890", 1.2345678901234568e29, std::nullopt},
      {"1e3", 1000.0, 1000},
      {"2.50E+1", 25.0, 25},
      {"1.5", 1.5, std::nullopt},
      {"1e-400", 0.0, 0},  // too small rounds to zero
      {"1.7976931348623157e308", 1.7976931348623157e308, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_json(c.text);
    ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error().message;
    const auto* number = parsed.value().as_number();
    ASSERT_NE(number, nullptr) << c.text;
    EXPECT_EQ(number->value, c.value) << c.text;
    EXPECT_EQ(number->integer, c.integer) << c.text;
  }
}

// Each message starts with a fixed prefix naming a byte offset and contains the reason, which is
// matched as a substring. A trailing comma gets different reasons in an array and an object, since
// after a comma an object expects a member name while an array expects a value. Raw tabs and
// newlines in strings are refused, a high surrogate escape must be followed by a low one, and a
// duplicate member name is refused with the name quoted.
TEST(JsonParse, RefusesWhatTheGrammarDoesNotAllow) {
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "unexpected end of text"},
      {"  ", "unexpected end of text"},
      {"[1,]", "unexpected character"},
      {"{\"a\":1,}", "expected a string as member name"},
      {"[1 2]", "expected ',' or ']'"},
      {"{\"a\" 1}", "expected ':' after member name"},
      {"{\"a\":1 \"b\":2}", "expected ',' or '}'"},
      {"{a:1}", "expected a string as member name"},
      {"'x'", "unexpected character"},
      {"01", "leading zero in a number"},
      {"+1", "unexpected character"},
      {"1.", "expected a digit after the decimal point"},
      {".5", "unexpected character"},
      {"1e", "expected a digit in the exponent"},
      {"-", "expected a digit"},
      {"NaN", "unexpected character"},
      {"Infinity", "unexpected character"},
      {"1e400", "number out of range"},
      {"-1e400", "number out of range"},
      {"tru", "unexpected character"},
      {"nul", "unexpected character"},
      {"true false", "unexpected text after the value"},
      {"{} x", "unexpected text after the value"},
      {"// c\n1", "unexpected character"},
      {"\"abc", "unterminated string"},
      {"\"a\tb\"", "control character in a string"},
      {"\"a\nb\"", "control character in a string"},
      {R"("\x")", "invalid escape"},
      {R"("\u12")", "invalid \\u escape"},
      {R"("\u12G4")", "invalid \\u escape"},
      {R"("\ud800")", "unpaired high surrogate"},
      {R"("\ud800x")", "unpaired high surrogate"},
      {R"("\ud800\u0041")", "unpaired high surrogate"},
      {R"("\udc00")", "unpaired low surrogate"},
      {R"({"a":1,"a":2})", "duplicate member name \"a\""},
      {"\xEF\xBB\xBF{}", "unexpected character"},  // no byte order mark
  };
  for (const auto& c : cases) {
    const auto parsed = parse_json(c.text);
    ASSERT_FALSE(parsed.ok()) << c.text;
    EXPECT_NE(parsed.error().message.find(c.reason), std::string::npos) << c.text << ": " << parsed.error().message;
    EXPECT_TRUE(parsed.error().message.starts_with("invalid JSON at byte ")) << parsed.error().message;
  }
}

// Each case puts one malformed sequence inside an otherwise valid string, and each must be
// reported as invalid UTF-8 rather than passed through.
TEST(JsonParse, RefusesInvalidUtf8InStrings) {
  const char* cases[] = {
      "\"\x80\"",                  // a lone continuation byte
      "\"\xC3\"",                  // a truncated sequence
      "\"\xC3(\"",                 // a lead byte without its continuation
      "\"\xC0\xAF\"",              // overlong "/"
      "\"\xC1\xBF\"",              // overlong, two bytes
      "\"\xE0\x80\xAF\"",          // overlong, three bytes
      "\"\xF0\x80\x80\xAF\"",      // overlong, four bytes
      "\"\xED\xA0\x80\"",          // an encoded surrogate (U+D800)
      "\"\xED\xBF\xBF\"",          // an encoded surrogate (U+DFFF)
      "\"\xF4\x90\x80\x80\"",      // above U+10FFFF
      "\"\xF8\x88\x80\x80\x80\"",  // five-byte form
      "\"\xFF\"",
  };
  for (const char* text : cases) {
    const auto parsed = parse_json(text);
    ASSERT_FALSE(parsed.ok()) << testing::PrintToString(text);
    EXPECT_NE(parsed.error().message.find("invalid UTF-8"), std::string::npos) << parsed.error().message;
  }
}

TEST(JsonParse, RefusesNonAsciiOutsideStrings) {
  EXPECT_FALSE(parse_json("[1,\xC2\xA0 2]").ok());  // no-break space is no JSON white space
}

TEST(JsonParse, StopsAtTheNestingLimitWithoutRecursion) {
  const auto nested = [](std::size_t depth, char open, char close) {
    return std::string(depth, open) + std::string(depth, close);
  };
  // 128 nested arrays parse and 129 fail, so each array counts as one level against the default
  // limit.
  EXPECT_TRUE(parse_json(nested(128, '[', ']')).ok());
  const auto too_deep = parse_json(nested(129, '[', ']'));
  ASSERT_FALSE(too_deep.ok());
  EXPECT_NE(too_deep.error().message.find("nesting deeper than 128 levels"), std::string::npos);

  // A hostile depth costs neither stack nor time: the refusal comes at the limit.
  EXPECT_FALSE(parse_json(nested(100000, '[', ']')).ok());
  // An unclosed chain of 100000 objects must be refused as well.
  std::string objects;
  for (int i = 0; i < 100000; ++i) objects += R"({"a":)";
  EXPECT_FALSE(parse_json(objects).ok());

  // With the limit raised, 100000 levels parse, and the value is torn down
  // without recursion when it goes out of scope.
  const auto deep = parse_json(nested(100000, '[', ']'), JsonLimits{.max_depth = 200000});
  ASSERT_TRUE(deep.ok()) << deep.error().message;
  // Walks down through first elements until an empty array: 100000 nested arrays are 99999 steps
  // from the outermost to the innermost.
  const Json* level = &deep.value();
  std::size_t depth = 0;
  while (!level->as_array()->empty()) {
    level = &level->as_array()->front();
    ++depth;
  }
  EXPECT_EQ(depth, 99999U);
}

TEST(JsonParse, RefusesTextsBeyondTheSizeAndValueLimits) {
  // The text is 9 bytes, one over the limit, and the message reports both sizes exactly. The array
  // counts as a value along with its three numbers, so 4 values fail a limit of 3 and pass a limit
  // of 4.
  const auto big = parse_json("[1, 2, 3]", JsonLimits{.max_bytes = 8});
  ASSERT_FALSE(big.ok());
  EXPECT_EQ(big.error().message, "JSON text of 9 bytes is larger than the limit of 8 bytes");

  const auto many = parse_json("[1, 2, 3]", JsonLimits{.max_values = 3});
  ASSERT_FALSE(many.ok());
  EXPECT_NE(many.error().message.find("more than 3 values"), std::string::npos);
  EXPECT_TRUE(parse_json("[1, 2, 3]", JsonLimits{.max_values = 4}).ok());
}

}  // namespace
