// Scopes reached through a grant: a permission without commands widens its
// module's scope; a permission with commands carries its scope on their entries.
#include <gtest/gtest.h>

#include "config/permissions/module_manifests.hpp"
#include "shell/core/permissions.hpp"

namespace shell {
namespace {

// Same local, window "main" grant as in the other grant tests, so entries differ only by scope.
Grant local_grant(std::vector<std::string> permissions) {
  return Grant{
      .windows = {"main"}, .webviews = {}, .local = true, .remoteUrls = {}, .permissions = std::move(permissions)};
}

// The default set allows open_url and reveal_item_in_dir but not open_path. Its URL patterns are
// filed under the module name "opener", without "plugin:", in the order given: four allow patterns
// and no deny. No command scope is numbered.
TEST(ScopeResolution, TheOpenersDefaultSetGivesItsUrlScopeToTheModule) {
  const auto table = resolve_grant(local_grant({"opener:default"}), larchmoss::config::module_manifests());
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& resolved = table.value();
  EXPECT_TRUE(resolved.allowed.contains("plugin:opener|open_url"));
  EXPECT_TRUE(resolved.allowed.contains("plugin:opener|reveal_item_in_dir"));
  EXPECT_FALSE(resolved.allowed.contains("plugin:opener|open_path"));
  ASSERT_TRUE(resolved.moduleScopes.contains("opener"));
  const ScopePair& scope = resolved.moduleScopes.find("opener")->second;
  EXPECT_EQ(scope.first, (std::vector<std::string>{R"({"url":"mailto:*"})", R"({"url":"tel:*"})",
                                                   R"({"url":"http://*"})", R"({"url":"https://*"})"}));
  EXPECT_TRUE(scope.second.empty());
  EXPECT_TRUE(resolved.commandScopes.empty());
}

// Permission fields view their texts, so the scope JSON and command names must outlive the
// manifest; constants guarantee that.
constexpr std::string_view kRead[] = {"read"};
constexpr std::string_view kList[] = {"list"};
constexpr std::string_view kAllow[] = {R"({"path":"/notes/*"})"};
constexpr std::string_view kDeny[] = {R"({"path":"/notes/secret"})"};

TEST(ScopeResolution, ACommandPermissionWithAScopeNumbersItOnItsEntries) {
  Manifests manifests;
  const Permission read{.identifier = "allow-read",
                        .allowedCommands = kRead,
                        .deniedCommands = {},
                        .scopeAllow = kAllow,
                        .scopeDeny = kDeny,
                        .platforms = std::nullopt,
                        .version = std::nullopt,
                        .description = std::nullopt};
  Permission list = read;
  list.identifier = "allow-list";
  list.allowedCommands = kList;
  // Both scopes reset turns allow-list into a command permission with no scope, so its entry
  // carries no number.
  list.scopeAllow.reset();
  list.scopeDeny.reset();
  ModuleManifest files;
  files.permissions.emplace(read.identifier, read);
  files.permissions.emplace(list.identifier, list);
  manifests.emplace("files", std::move(files));
  const auto table = resolve_grant(local_grant({"files:allow-read", "files:allow-list"}), manifests);
  ASSERT_TRUE(table.ok()) << table.error().message;
  const auto& resolved = table.value();
  const auto& entries = resolved.allowed.find("plugin:files|read")->second;
  ASSERT_EQ(entries.size(), 1U);
  ASSERT_TRUE(entries.front().scope.has_value());
  // The entry's scope is a key into commandScopes, whose pair holds the allow texts first and the
  // deny texts second.
  const auto& scope = resolved.commandScopes.at(*entries.front().scope);
  EXPECT_EQ(scope.first, std::vector<std::string>{std::string(kAllow[0])});
  EXPECT_EQ(scope.second, std::vector<std::string>{std::string(kDeny[0])});
  EXPECT_FALSE(resolved.allowed.find("plugin:files|list")->second.front().scope.has_value());
  // Both permissions name commands, so neither widens the module scope.
  EXPECT_TRUE(resolved.moduleScopes.empty());
}

}  // namespace
}  // namespace shell
