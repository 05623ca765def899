// Glob patterns over window labels, web-view labels and page URLs, compiled
// once so that matching a subject allocates nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/result.hpp"

namespace shell {

// Syntax: "*" matches any run of characters (slashes included), "?" any one
// character, "[...]" one character of a class ("a-z" ranges, a leading "!" or
// "^" negates, a "]" right after the opening bracket or its negation is
// literal), and "\" takes the next character literally. Everything else
// matches itself, so the pattern "main" matches the text "main" and nothing
// else. A character is a UTF-8 code point; bytes that are no valid UTF-8 each
// count as one character.
class Glob {
 public:
  static Result<Glob> parse(std::string_view pattern);

  [[nodiscard]] bool matches(std::string_view subject) const;
  // The text the pattern was parsed from.
  [[nodiscard]] const std::string& pattern() const { return pattern_; }

 private:
  enum class Op : std::uint8_t { literal, any_char, any_run, char_class };
  // One compiled step; a pattern of plain text has none and matches its
  // literal text exactly. A literal step covers a run of plain characters kept in
  // literals_; a class step covers its ranges in ranges_.
  struct Step {
    Op op;
    bool negated = false;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
  };
  struct Range {
    char32_t first;
    char32_t last;
  };

  Glob() = default;
  [[nodiscard]] bool matches_one(const Step& step, std::string_view subject, std::size_t& at) const;
  [[nodiscard]] bool in_class(const Step& step, char32_t c) const;

  std::string pattern_;
  std::string literals_;
  std::vector<Range> ranges_;
  std::vector<Step> steps_;
};

}  // namespace shell
