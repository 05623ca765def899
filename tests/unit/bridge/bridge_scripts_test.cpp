// The bridge scripts as rendered for a web view: labels and path constants
// go in as JSON that reads back exactly, whatever characters they hold, and
// prototype freezing comes last and only on request.
#include "shell/scripts/bridge/bridge_scripts.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "shell/core/json.hpp"
#include "shell/core/json_parse.hpp"
#include "shell/scripts/bridge/minified_sources.hpp"

namespace shell::scripts {
namespace {

using namespace std::string_view_literals;

// The JSON that replaced `placeholder` in `rendered`, parsed: what the
// minified script holds around the placeholder must come back unchanged.
Json filled_in(std::string_view rendered, std::string_view minified, std::string_view placeholder) {
  // Finds the placeholder's single position in the minified template. Everything before and after
  // it must appear unchanged at the two ends of the rendered script, so the slice between them is
  // exactly what replaced the placeholder.
  const auto at = minified.find(placeholder);
  EXPECT_NE(at, std::string_view::npos);
  // A second occurrence would leave the slice ambiguous, so the test fails on it.
  EXPECT_EQ(minified.find(placeholder, at + 1), std::string_view::npos) << "placeholder appears twice";
  const auto before = minified.substr(0, at);
  const auto after = minified.substr(at + placeholder.size());
  EXPECT_TRUE(rendered.starts_with(before));
  EXPECT_TRUE(rendered.ends_with(after));
  // Example: the template `a=__X__;` rendered as `a={"w":1};` gives `a=` before and `;` after,
  // which leaves `{"w":1}` to parse.
  auto parsed = parse_json(rendered.substr(before.size(), rendered.size() - before.size() - after.size()));
  EXPECT_TRUE(parsed) << parsed.error().message;
  // On a parse failure this returns null JSON, so the caller's comparison fails instead of reading
  // a missing value.
  return parsed ? parsed.value() : Json();
}

struct Labels {
  std::string_view name;
  std::string_view window;
  std::string_view webview;
};

// gtest prints a parameter with this function, so failures show only the case name, not labels
// that may hold control characters.
void PrintTo(const Labels& labels, std::ostream* out) { *out << labels.name; }

class WindowLabels : public testing::TestWithParam<Labels> {};

// Script index 1 is the window metadata; both labels must parse back from it as exactly the
// strings that went in.
TEST_P(WindowLabels, ReachTheMetadataScriptAsJsonThatReadsBackExactly) {
  const auto& labels = GetParam();
  const auto scripts = bridge_scripts(
      {.window_label = labels.window, .webview_label = labels.webview, .path_separator = "/", .path_delimiter = ":"});
  const Json expected = Json::object({{"window", labels.window}, {"webview", labels.webview}});
  EXPECT_EQ(filled_in(scripts.at(1), minified::window_metadata(), "__SHELL_WINDOW_LABELS__"), expected);
  // Older engines end a line at U+2028 and U+2029 even inside a string.
  EXPECT_THAT(scripts.at(1), testing::Not(testing::HasSubstr("\u2028")));
  EXPECT_THAT(scripts.at(1), testing::Not(testing::HasSubstr("\u2029")));
}

// The `sv` suffix keeps the embedded NUL in the control-character label; a plain literal would end
// at it.
INSTANTIATE_TEST_SUITE_P(Characters, WindowLabels,
                         testing::Values(Labels{"plain", "main", "main"}, Labels{"quotes", R"(a"b'c)", R"(\")"},
                                         Labels{"script_end_tag", "</script><script>x()</script>", "<!--"},
                                         Labels{"separators", "a\u2028b", "c\u2029d"},
                                         Labels{"control_characters", "tab\there\nnul\0end"sv, "\r\x7f"},
                                         Labels{"non_ascii", "\xce\xa9mega \xe2\x9c\x93", "\xf0\x9f\x8c\xb2"},
                                         Labels{"empty", "", ""}),
                         [](const testing::TestParamInfo<Labels>& case_info) {
                           // Each test name is taken from `name`, so those names hold only
                           // letters, digits and underscores.
                           return std::string(case_info.param.name);
                         });

// Script index 7 is the path constants; a backslash separator and a `;` delimiter must survive
// JSON escaping.
TEST(BridgeScripts, PathConstantsAreFilledIn) {
  const auto scripts =
      bridge_scripts({.window_label = "main", .webview_label = "main", .path_separator = "\\", .path_delimiter = ";"});
  EXPECT_EQ(filled_in(scripts.at(7), minified::path_constants(), "__SHELL_PATH_CONSTANTS__"),
            Json::object({{"sep", "\\"}, {"delimiter", ";"}}));
}

// Asking for a frozen prototype adds one script at the end and leaves every earlier script the
// same and in the same order.
TEST(BridgeScripts, FreezeThePrototypeLastAndOnlyWhenAsked) {
  BridgeScriptOptions options{
      .window_label = "main", .webview_label = "main", .path_separator = "/", .path_delimiter = ":"};
  const auto open = bridge_scripts(options);
  options.freeze_prototype = true;
  const auto frozen = bridge_scripts(options);

  ASSERT_EQ(frozen.size(), open.size() + 1);
  EXPECT_TRUE(std::equal(open.begin(), open.end(), frozen.begin()));
  EXPECT_EQ(frozen.back(), minified::freeze_prototype());
  // Without the option, the freezing script appears nowhere in the set.
  EXPECT_THAT(open, testing::Not(testing::Contains(std::string(minified::freeze_prototype()))));
}

}  // namespace
}  // namespace shell::scripts
