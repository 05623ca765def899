// The page scripts embedded in the program are byte for byte the minified
// files the build made, plain ASCII, and listed in the order the page needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "modules/opener/opener_scripts.hpp"
#include "shell/scripts/global_page_api.hpp"
#include "src/lib/page_api_scripts.hpp"

namespace {

// Binary mode keeps line endings byte for byte. An unopened file fails the test and yields an
// empty string, so the comparison fails as well.
std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Embedded {
  const char* name;
  // Called afresh each time to get the embedded text, so the test reads it the same way the
  // program does.
  std::string_view (*text)();
  const char* file;
};

// The file paths are macros the build defines, pointing at the minified outputs.
const Embedded kScripts[] = {
    {"global page API", shell::scripts::global_page_api, GLOBAL_PAGE_API_FILE},
    {"opener page API", opener::page_api_script, OPENER_PAGE_API_FILE},
    {"link click", opener::link_click_script, LINK_CLICK_FILE},
};

TEST(EmbeddedScripts, EachIsItsMinifiedFileInPlainAscii) {
  for (const auto& script : kScripts) {
    SCOPED_TRACE(script.name);
    const std::string_view text = script.text();
    EXPECT_EQ(text, read_file(script.file));
    EXPECT_FALSE(text.empty());
    // Where char is signed, bytes from 0x80 upward are negative, so c > 0 rejects them along with
    // NUL.
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > 0; })) << "a NUL or non-ASCII byte";
    EXPECT_EQ(text.back(), '\n');
  }
}

// Equal data pointers show the list holds views of the very constants. The last check shows that
// two calls share one list storage.
TEST(EmbeddedScripts, TheGlobalPageApiComesFirstThenTheOpenersAddition) {
  const auto scripts = larchmoss::page_api_scripts();
  ASSERT_EQ(scripts.size(), 2U);
  EXPECT_EQ(scripts[0].data(), shell::scripts::global_page_api().data()) << "the list refers to the constant, no copy";
  EXPECT_EQ(scripts[0].size(), shell::scripts::global_page_api().size());
  EXPECT_EQ(scripts[1].data(), opener::page_api_script().data());
  EXPECT_EQ(scripts[1].size(), opener::page_api_script().size());
  EXPECT_EQ(larchmoss::page_api_scripts().data(), scripts.data()) << "one list for the whole process";
}

}  // namespace
