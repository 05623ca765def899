// Lexical path arithmetic, on real strings.
#include "shell/core/path_text.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shell::join_paths;
using shell::normalize_path;

// Each case pairs an input with its lexical normal form. An empty result is written ".". Repeated
// and trailing slashes collapse and "." segments vanish. A ".." removes the segment before it, but
// once a relative path runs out of segments it is kept, so "a/../.." gives "..". At the root it is
// dropped, so "/a/../.." gives "/".
TEST(PathText, Normalizes) {
  const struct {
    const char* path;
    const char* normal;
  } cases[] = {
      {"", "."},
      {".", "."},
      {"/", "/"},
      {"//", "/"},
      {"/a/b/", "/a/b"},
      {"/a//b/./c", "/a/b/c"},
      {"/a/b/../c", "/a/c"},
      {"/../a", "/a"},
      {"/a/../..", "/"},
      {"a/..", "."},
      {"a/../..", ".."},
      {"../a/../b", "../b"},
      {"./a/./b/", "a/b"},
      {"a/b/c/../../d", "a/d"},
  };
  // The input is streamed into the failure message so a failing case names itself.
  for (const auto& c : cases) EXPECT_EQ(normalize_path(c.path), c.normal) << c.path;
}

// An empty list joins to ".". The parts are joined and the result normalized, and an absolute part
// discards everything before it. So {"a/", "", "/b/"} gives "/b", and the empty part adds nothing.
TEST(PathText, Joins) {
  const struct {
    std::vector<std::string> parts;
    const char* joined;
  } cases[] = {
      {{}, "."},
      {{"a", "b", "c"}, "a/b/c"},
      {{"/home/u", "docs", "note.md"}, "/home/u/docs/note.md"},
      {{"/home/u", "/etc", "x"}, "/etc/x"},  // an absolute part starts afresh
      {{"a/", "", "/b/"}, "/b"},
      {{"/a/b", "../c"}, "/a/c"},
  };
  for (const auto& c : cases) EXPECT_EQ(join_paths(c.parts), c.joined);
}

// Each query may answer nothing. The root and the empty path have no base and no directory, and
// "a/.." has no base though its directory is "a". A name starting with a dot has no extension,
// while a trailing dot gives an empty extension rather than none. Only the last dot counts, so
// "archive.tar.gz" gives "gz".
TEST(PathText, TakesPathsApart) {
  const struct {
    const char* path;
    std::optional<std::string> base;
    std::optional<std::string> dir;
    std::optional<std::string> ext;
  } cases[] = {
      {"/home/u/note.md", "note.md", "/home/u", "md"},
      {"/home/u/archive.tar.gz", "archive.tar.gz", "/home/u", "gz"},
      {"/home/u/", "u", "/home", std::nullopt},
      {"/home//u", "u", "/home", std::nullopt},
      {"/a", "a", "/", std::nullopt},
      {"a", "a", ".", std::nullopt},
      {"a/.profile", ".profile", "a", std::nullopt},
      {"a/name.", "name.", "a", ""},
      {"/", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {"a/..", std::nullopt, "a", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shell::path_base_name(c.path), c.base) << c.path;
    EXPECT_EQ(shell::path_dir_name(c.path), c.dir) << c.path;
    EXPECT_EQ(shell::path_extension(c.path), c.ext) << c.path;
  }
}

// The suffix is removed only when it matches the end of the base name and leaves something behind,
// so "/a/.md" with ".md" stays ".md".
TEST(PathText, StripsASuffixFromTheBaseName) {
  EXPECT_EQ(shell::path_base_name("/a/note.md", ".md"), "note");
  EXPECT_EQ(shell::path_base_name("/a/note.md", "md"), "note.");
  EXPECT_EQ(shell::path_base_name("/a/.md", ".md"), ".md");  // never down to nothing
  EXPECT_EQ(shell::path_base_name("/a/note.md", ".txt"), "note.md");
}

// Only a leading slash makes a path absolute; a leading "~" does not count.
TEST(PathText, TellsAbsolutePaths) {
  EXPECT_TRUE(shell::is_absolute_path("/"));
  EXPECT_TRUE(shell::is_absolute_path("/a"));
  EXPECT_FALSE(shell::is_absolute_path("a/b"));
  EXPECT_FALSE(shell::is_absolute_path(""));
  EXPECT_FALSE(shell::is_absolute_path("~/a"));
}

}  // namespace
