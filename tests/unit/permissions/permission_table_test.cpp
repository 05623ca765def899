// The table resolved from the main window's grant: exactly which command keys
// local pages of window "main" may call, and nothing else.
#include "config/permission_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/unit/permissions/table_text.hpp"

namespace larchmoss::config {
namespace {

// Pairs a module name with its granted command names, and the test builds each expected key from
// these pairs.
struct ModuleCommands {
  std::string_view module;
  std::vector<std::string_view> commands;
};

// The allowed keys are "plugin:" + module + "|" + command.
const ModuleCommands kAllowed[] = {
    {"app", {"bundle_type", "identifier", "name", "register_listener", "remove_listener", "shell_version", "version"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"image", {"from_bytes", "from_path", "new", "rgba", "size"}},
    {"menu",
     {"append",
      "create_default",
      "get",
      "insert",
      "is_checked",
      "is_enabled",
      "items",
      "new",
      "popup",
      "prepend",
      "remove",
      "remove_at",
      "set_accelerator",
      "set_as_app_menu",
      "set_as_help_menu_for_nsapp",
      "set_as_window_menu",
      "set_as_windows_menu_for_nsapp",
      "set_checked",
      "set_enabled",
      "set_icon",
      "set_text",
      "text"}},
    {"path", {"basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory"}},
    {"resources", {"close"}},
    {"tray",
     {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template", "set_menu", "set_show_menu_on_left_click",
      "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}},
    {"webview", {"get_all_webviews", "internal_toggle_devtools", "webview_position", "webview_size"}},
    {"window",
     {"available_monitors",
      "close",
      "current_monitor",
      "cursor_position",
      "get_all_windows",
      "inner_position",
      "inner_size",
      "internal_toggle_maximize",
      "is_always_on_top",
      "is_closable",
      "is_decorated",
      "is_enabled",
      "is_focused",
      "is_fullscreen",
      "is_maximizable",
      "is_maximized",
      "is_minimizable",
      "is_minimized",
      "is_resizable",
      "is_visible",
      "minimize",
      "monitor_from_point",
      "outer_position",
      "outer_size",
      "primary_monitor",
      "scale_factor",
      "start_dragging",
      "theme",
      "title",
      "toggle_maximize"}},
};

// Builds each expected key from kAllowed, for example module "app" and command "name" give
// "plugin:app|name", then sorts the list. The allowed map is an ordered std::map, so its keys come
// out ascending and the two vectors are equal only if the map holds every one of these keys and no
// other.
TEST(PermissionTable, AllowsExactlyTheNinetyTwoGrantedKeys) {
  auto table = permission_table();
  ASSERT_TRUE(table.ok()) << table.error().message;
  std::vector<std::string> expected;
  for (const ModuleCommands& group : kAllowed) {
    for (const std::string_view command : group.commands) {
      expected.push_back("plugin:" + std::string(group.module) + "|" + std::string(command));
    }
  }
  std::sort(expected.begin(), expected.end());
  // Guards kAllowed itself: its groups hold 7 + 4 + 5 + 22 + 8 + 1 + 11 + 4 + 30 = 92 commands, so
  // a name added to or dropped from a group fails here first.
  ASSERT_EQ(expected.size(), 92u);

  std::vector<std::string> keys;
  // Collects keys only; the entries of each key are checked in the next test.
  for (const auto& [key, entries] : table.value().resolved.allowed) keys.push_back(key);
  EXPECT_EQ(keys, expected);
}

// Each key must hold exactly one entry: a local context with the single window pattern "main", no
// webview patterns and no scope number. A second context or a repeated entry would lengthen the
// vector and fail.
TEST(PermissionTable, GivesEveryKeyOneLocalEntryForWindowMain) {
  auto table = permission_table();
  ASSERT_TRUE(table.ok()) << table.error().message;
  for (const auto& [key, entries] : table.value().resolved.allowed) {
    EXPECT_EQ(shell::testing::entries_text(entries),
              std::vector<std::string>{"local windows=[main] webviews=[] scope=none"})
        << key;
  }
}

// The manifest count is checked apart from the keys, because a module can sit in the manifests
// while none of its commands are allowed.
TEST(PermissionTable, DeniesNothingCarriesNoScopesAndGrantsNothingOfTheOpener) {
  auto table = permission_table();
  ASSERT_TRUE(table.ok()) << table.error().message;
  const shell::ResolvedTable& resolved = table.value().resolved;
  EXPECT_TRUE(resolved.denied.empty());
  EXPECT_TRUE(resolved.commandScopes.empty());
  EXPECT_TRUE(resolved.moduleScopes.empty());
  EXPECT_FALSE(resolved.hasAppManifest);
  // The opener's commands reach local pages only where a context adds "opener:default" to this
  // grant, as the opener variant does; the plain table must hold none of them.
  for (const auto& [key, entries] : resolved.allowed) EXPECT_FALSE(key.starts_with("plugin:opener|")) << key;
  EXPECT_EQ(table.value().manifests.size(), 11u);
}

}  // namespace
}  // namespace larchmoss::config
