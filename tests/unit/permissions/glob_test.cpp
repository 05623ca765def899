// Glob patterns over labels and URLs: what matches, and what does not parse.
#include "shell/core/glob.hpp"

#include <gtest/gtest.h>

namespace shell {
namespace {

// One pattern, one subject and whether the pattern must match it.
struct MatchCase {
  std::string_view pattern;
  std::string_view subject;
  bool matches;
};

class GlobMatch : public ::testing::TestWithParam<MatchCase> {};

// Besides matching, the parsed glob must return its source text unchanged, escapes and classes
// included.
TEST_P(GlobMatch, MatchesExactlyTheSubjectsItDescribes) {
  const MatchCase& c = GetParam();
  auto glob = Glob::parse(c.pattern);
  ASSERT_TRUE(glob.ok()) << glob.error().message;
  EXPECT_EQ(glob.value().matches(c.subject), c.matches) << "pattern " << c.pattern << ", subject " << c.subject;
  EXPECT_EQ(glob.value().pattern(), c.pattern);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlobMatch,
    ::testing::Values(
        // plain text matches itself only
        MatchCase{"main", "main", true}, MatchCase{"main", "Main", false}, MatchCase{"main", "main2", false},
        MatchCase{"main", "xmain", false}, MatchCase{"main", "", false}, MatchCase{"", "", true},
        MatchCase{"", "main", false},
        // runs
        MatchCase{"*", "", true}, MatchCase{"*", "any/thing at:all", true}, MatchCase{"main-*", "main-2", true},
        MatchCase{"main-*", "main", false}, MatchCase{"*-editor", "notes-editor", true},
        MatchCase{"*-editor", "notes-editors", false}, MatchCase{"a*b*c", "abc", true},
        MatchCase{"a*b*c", "aXXbYYc", true}, MatchCase{"a*b*c", "acb", false}, MatchCase{"*ab", "aab", true},
        MatchCase{"*aab", "aaab", true}, MatchCase{"a*a*a", "aa", false}, MatchCase{"a**b", "ab", true},
        MatchCase{"*a?c*", "xxabxabcx", true},
        // single characters, counted as code points
        MatchCase{"?", "x", true}, MatchCase{"?", "", false}, MatchCase{"?", "xy", false},
        MatchCase{"w?n", "win", true}, MatchCase{"?", "\xC3\xA9", true}, MatchCase{"??", "\xC3\xA9", false},
        MatchCase{"?", "\xFF", true},
        // classes
        MatchCase{"[abc]", "b", true}, MatchCase{"[abc]", "d", false}, MatchCase{"[a-z]x", "qx", true},
        MatchCase{"[a-z]x", "Qx", false}, MatchCase{"[!a-z]", "Q", true}, MatchCase{"[^a-z]", "q", false},
        MatchCase{"[!a-z]", "", false}, MatchCase{"[]]", "]", true}, MatchCase{"[!]]", "]", false},
        MatchCase{"[!]]", "a", true}, MatchCase{"[a-]", "-", true}, MatchCase{"[a-]", "b", false},
        MatchCase{"[\xC3\xA0-\xC3\xBC]", "\xC3\xA9", true}, MatchCase{"[\xC3\xA9]", "\xC3", false},
        MatchCase{"[\\]]", "]", true}, MatchCase{"[a\\-z]", "b", false}, MatchCase{"[a\\-z]", "-", true},
        // escapes
        MatchCase{"\\*", "*", true}, MatchCase{"\\*", "a", false}, MatchCase{"a\\?", "a?", true},
        MatchCase{"a\\?", "ab", false}, MatchCase{"\\[a]", "[a]", true}, MatchCase{"\\\\", "\\", true},
        // page URLs
        MatchCase{"https://vault.example/*", "https://vault.example/notes/1", true},
        MatchCase{"https://vault.example/*", "https://vault.example.evil/", false},
        MatchCase{"https://vault.example/*", "http://vault.example/", false}));

// The parse error must quote the refused pattern so a bad table entry can be found.
class GlobParseError : public ::testing::TestWithParam<std::string_view> {};

TEST_P(GlobParseError, IsRefusedWithThePatternNamed) {
  auto glob = Glob::parse(GetParam());
  ASSERT_FALSE(glob.ok());
  EXPECT_NE(glob.error().message.find(std::string(GetParam())), std::string::npos) << glob.error().message;
}

// Unclosed classes ("[abc", "[", "x[a-"), classes whose "]" is taken as a member and so never
// closes ("[]", "[!]"), a trailing backslash, a backslash left open inside a class and a reversed
// range are all refused.
INSTANTIATE_TEST_SUITE_P(Cases, GlobParseError,
                         ::testing::Values("[abc", "[", "[]", "[!]", "main\\", "[a\\", "[z-a]", "x[a-"));

}  // namespace
}  // namespace shell
