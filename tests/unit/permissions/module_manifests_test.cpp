// The module manifests: the size of each module's vocabulary, its default
// set, and the rule that gives every command an allow and a deny permission.
#include "config/permissions/module_manifests.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/unit/permissions/table_text.hpp"

namespace larchmoss::config {
namespace {

// A module's key, its permission count including both allow and deny forms, and the members of its
// default set in order.
struct ExpectedManifest {
  std::string_view key;
  std::size_t permissions;
  std::vector<std::string> defaultSet;
};

// Listed in the order the manifests are iterated, since the keys are compared as an ordered list.
// The core default set names other modules' default sets by full key, whereas the others name
// their own permissions. Counts follow from two permissions per command: the opener's three
// commands give six, plus its URL scope permission, for seven.
const ExpectedManifest kExpected[] = {
    {"core",
     0,
     {"core:path:default", "core:event:default", "core:window:default", "core:webview:default", "core:app:default",
      "core:image:default", "core:resources:default", "core:menu:default", "core:tray:default"}},
    {"core:app",
     28,
     {"allow-version", "allow-name", "allow-shell-version", "allow-identifier", "allow-bundle-type",
      "allow-register-listener", "allow-remove-listener"}},
    {"core:event", 8, {"allow-listen", "allow-unlisten", "allow-emit", "allow-emit-to"}},
    {"core:image", 10, {"allow-new", "allow-from-bytes", "allow-from-path", "allow-rgba", "allow-size"}},
    {"core:menu",
     44,
     {"allow-new",
      "allow-append",
      "allow-prepend",
      "allow-insert",
      "allow-remove",
      "allow-remove-at",
      "allow-items",
      "allow-get",
      "allow-popup",
      "allow-create-default",
      "allow-set-as-app-menu",
      "allow-set-as-window-menu",
      "allow-text",
      "allow-set-text",
      "allow-is-enabled",
      "allow-set-enabled",
      "allow-set-accelerator",
      "allow-set-as-windows-menu-for-nsapp",
      "allow-set-as-help-menu-for-nsapp",
      "allow-is-checked",
      "allow-set-checked",
      "allow-set-icon"}},
    {"core:path",
     16,
     {"allow-resolve-directory", "allow-resolve", "allow-normalize", "allow-join", "allow-dirname", "allow-extname",
      "allow-basename", "allow-is-absolute"}},
    {"core:resources", 2, {"allow-close"}},
    {"core:tray",
     22,
     {"allow-new", "allow-get-by-id", "allow-remove-by-id", "allow-set-icon", "allow-set-menu", "allow-set-tooltip",
      "allow-set-title", "allow-set-visible", "allow-set-temp-dir-path", "allow-set-icon-as-template",
      "allow-set-show-menu-on-left-click"}},
    {"core:webview",
     36,
     {"allow-get-all-webviews", "allow-webview-position", "allow-webview-size", "allow-internal-toggle-devtools"}},
    {"core:window", 152, {"allow-get-all-windows",    "allow-scale-factor",
                          "allow-inner-position",     "allow-outer-position",
                          "allow-inner-size",         "allow-outer-size",
                          "allow-is-fullscreen",      "allow-is-minimized",
                          "allow-is-maximized",       "allow-is-focused",
                          "allow-is-decorated",       "allow-is-resizable",
                          "allow-is-maximizable",     "allow-is-minimizable",
                          "allow-is-closable",        "allow-is-visible",
                          "allow-is-enabled",         "allow-title",
                          "allow-current-monitor",    "allow-primary-monitor",
                          "allow-monitor-from-point", "allow-available-monitors",
                          "allow-cursor-position",    "allow-theme",
                          "allow-is-always-on-top",   "allow-internal-toggle-maximize"}},
    {"opener", 7, {"allow-open-url", "allow-reveal-item-in-dir", "allow-default-urls"}},
};

// Each default set must be identified as "default", carry an empty description, and be the
// module's only set, with no scope schema.
TEST(ModuleManifests, HoldElevenModulesWithTheirPermissionCountsAndDefaultSets) {
  const shell::Manifests manifests = module_manifests();
  std::vector<std::string> keys;
  for (const auto& [key, manifest] : manifests) keys.emplace_back(key);
  std::vector<std::string> expectedKeys;
  for (const ExpectedManifest& expected : kExpected) expectedKeys.emplace_back(expected.key);
  EXPECT_EQ(keys, expectedKeys);

  std::size_t total = 0;
  for (const ExpectedManifest& expected : kExpected) {
    SCOPED_TRACE(std::string(expected.key));
    const auto found = manifests.find(expected.key);
    ASSERT_NE(found, manifests.end());
    const shell::ModuleManifest& manifest = found->second;
    EXPECT_EQ(manifest.permissions.size(), expected.permissions);
    total += manifest.permissions.size();
    ASSERT_TRUE(manifest.defaultSet.has_value());
    EXPECT_EQ(manifest.defaultSet->identifier, "default");
    EXPECT_EQ(manifest.defaultSet->description, "");
    EXPECT_EQ(shell::testing::texts(manifest.defaultSet->members), expected.defaultSet);
    EXPECT_TRUE(manifest.sets.empty());
    EXPECT_FALSE(manifest.scopeSchema.has_value());
  }
  // The counts above add up to this: 0+28+8+10+44+16+2+22+36+152+7 = 325.
  EXPECT_EQ(total, 325u);
}

// Every permission but the opener's URL scope allows or denies exactly one
// command, and its identifier is derived from that command's name.
TEST(ModuleManifests, PairEveryCommandWithAnAllowAndADenyPermission) {
  // Each permission's identifier must equal its map key and carry no deny scope, platforms,
  // version or description.
  for (const auto& [key, manifest] : module_manifests()) {
    for (const auto& [id, permission] : manifest.permissions) {
      SCOPED_TRACE(std::string(key) + ":" + std::string(id));
      EXPECT_EQ(permission.identifier, id);
      EXPECT_FALSE(permission.scopeDeny.has_value());
      EXPECT_FALSE(permission.platforms.has_value());
      EXPECT_FALSE(permission.version.has_value());
      EXPECT_FALSE(permission.description.has_value());
      // The URL scope permission names no command, so the pairing rule does not apply to it.
      if (key == "opener" && id == "allow-default-urls") continue;
      EXPECT_FALSE(permission.scopeAllow.has_value());
      const bool allows = id.starts_with("allow-");
      const auto& named = allows ? permission.allowedCommands : permission.deniedCommands;
      const auto& other = allows ? permission.deniedCommands : permission.allowedCommands;
      ASSERT_EQ(named.size(), 1u);
      EXPECT_TRUE(other.empty());
      // Only the text before the first hyphen is dropped: "deny-set-title" gives suffix
      // "set-title", command "set_title" and partner "allow-set-title", which must also exist.
      const std::string suffix(id.substr(id.find('-') + 1));
      std::string command = suffix;
      std::replace(command.begin(), command.end(), '-', '_');
      EXPECT_EQ(named.front(), command);
      const std::string partner = (allows ? "deny-" : "allow-") + suffix;
      EXPECT_TRUE(manifest.permissions.contains(partner)) << partner;
    }
  }
}

// The app module's version command is named "shell_version", in both the allow and the deny
// permission.
TEST(ModuleManifests, NameTheShellVersionCommandInTheAppModule) {
  const shell::Manifests manifests = module_manifests();
  const shell::ModuleManifest& app = manifests.at("core:app");
  ASSERT_TRUE(app.permissions.contains("allow-shell-version"));
  EXPECT_EQ(shell::testing::texts(app.permissions.at("allow-shell-version").allowedCommands),
            std::vector<std::string>{"shell_version"});
  EXPECT_EQ(shell::testing::texts(app.permissions.at("deny-shell-version").deniedCommands),
            std::vector<std::string>{"shell_version"});
}

// The URL scope permission names no commands and allows exactly these four patterns, stored as
// JSON text.
TEST(ModuleManifests, GiveTheOpenerItsDefaultUrlScope) {
  const shell::Manifests manifests = module_manifests();
  const shell::Permission& urls = manifests.at("opener").permissions.at("allow-default-urls");
  EXPECT_TRUE(urls.allowedCommands.empty());
  EXPECT_TRUE(urls.deniedCommands.empty());
  ASSERT_TRUE(urls.scopeAllow.has_value());
  EXPECT_EQ(shell::testing::texts(*urls.scopeAllow),
            (std::vector<std::string>{R"({"url":"mailto:*"})", R"({"url":"tel:*"})", R"({"url":"http://*"})",
                                      R"({"url":"https://*"})"}));
}

}  // namespace
}  // namespace larchmoss::config
