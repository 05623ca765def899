// JSON writing: escapes, numbers, round trips through the parser, and values
// deeper than any recursion could take.
#include "shell/core/json_write.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/core/json_parse.hpp"

namespace {

using shell::Json;
using shell::JsonArray;
using shell::write_json;

// Output has no white space and keeps members in the order they were built.
TEST(JsonWrite, WritesCompactText) {
  const Json value = Json::object({
      {"name", "Larchmoss-Zavud"},
      {"list", JsonArray{1, 2.5, true, nullptr, Json::object({})}},
      {"empty", JsonArray{}},
  });
  EXPECT_EQ(write_json(value), R"({"name":"Larchmoss-Zavud","list":[1,2.5,true,null,{}],"empty":[]})");
}

TEST(JsonWrite, EscapesStrings) {
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"quote \" backslash \\ slash /", R"("quote \" backslash \\ slash /")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\0\x01\x1F\x7F", 4), R"("\u0000\u0001\u001f\u007f")"},
      {"\xC3\xA9\xF0\x9F\x98\x80", "\"\xC3\xA9\xF0\x9F\x98\x80\""},  // valid UTF-8 passes unchanged
      {"\xE2\x80\xA8\xE2\x80\xA9", R"("\u2028\u2029")"},             // line and paragraph separators
      {"a\xFF"
       "b",
       "\"a\xEF\xBF\xBD"
       "b\""},                                                       // invalid bytes become U+FFFD
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // an encoded surrogate is invalid
      {"\xC3", "\"\xEF\xBF\xBD\""},                                  // so is a truncated sequence
  };
  for (const auto& c : cases) EXPECT_EQ(write_json(Json(c.text)), c.expected) << testing::PrintToString(c.text);
}

// Integers held as int64 are written digit for digit; UINT64_MAX does not fit and takes the double
// path. Doubles are written in a form that reads back to the same value, 0.1 as 0.1, with a
// two-digit exponent as in 1e-07 and no fraction for whole values; NaN and infinity have no JSON
// form and become null.
TEST(JsonWrite, WritesNumbersExactly) {
  EXPECT_EQ(write_json(Json(9007199254740993LL)), "9007199254740993");
  EXPECT_EQ(write_json(Json(INT64_MIN)), "-9223372036854775808");
  EXPECT_EQ(write_json(Json(UINT64_MAX)), "1.8446744073709552e+19");  // no int64: the nearest double
  EXPECT_EQ(write_json(Json(0.1)), "0.1");
  EXPECT_EQ(write_json(Json(1e-7)), "1e-07");
  EXPECT_EQ(write_json(Json(3.0)), "3");
  EXPECT_EQ(write_json(Json(1e300)), "1e+300");
  EXPECT_EQ(write_json(Json(std::numeric_limits<double>::quiet_NaN())), "null");
  EXPECT_EQ(write_json(Json(std::numeric_limits<double>::infinity())), "null");
}

// Parse, write, parse again: the two parsed values must be equal, and writing the second must
// repeat the first output, so the text is stable after one pass through the writer. The texts
// cover both int64 ends and the smallest positive double.
TEST(JsonWrite, RoundTripsThroughTheParser) {
  const char* texts[] = {
      R"({"a":[1,-2,3.25,1e-7,"x\u0000y",{"b":null}],"c":true,"\u00e9":"\ud83d\ude00"})",
      R"([[],{},[[[]]],"",0,-0.5])",
      R"({"big":9223372036854775807,"small":-9223372036854775808,"tiny":5e-324})",
  };
  for (const char* text : texts) {
    const auto first = shell::parse_json(text);
    ASSERT_TRUE(first.ok()) << first.error().message;
    const std::string written = write_json(first.value());
    const auto second = shell::parse_json(written);
    ASSERT_TRUE(second.ok()) << written;
    EXPECT_EQ(first.value(), second.value()) << written;
    EXPECT_EQ(write_json(second.value()), written);
  }
}

// Built inside out, each pass wraps the previous value in a new array: kDepth wraps around the
// starting empty array give kDepth + 1 brackets on each side, all produced by the writer in one
// call.
TEST(JsonWrite, WritesAndTearsDownValuesOfAnyDepth) {
  constexpr int kDepth = 200000;
  Json value = JsonArray{};
  for (int i = 0; i < kDepth; ++i) {
    JsonArray outer;
    outer.push_back(std::move(value));
    value = Json(std::move(outer));
  }
  const std::string text = write_json(value);
  EXPECT_EQ(text, std::string(kDepth + 1, '[') + std::string(kDepth + 1, ']'));
  // Leaving the scope destroys 200001 nested arrays; a recursive destructor
  // would run out of stack here.
}

}  // namespace
