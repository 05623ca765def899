// Expanding grants against a small hand-made vocabulary: sets, default sets,
// denials, contexts, repeated permissions and every kind of bad reference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/command_manifest.hpp"
#include "shell/core/permissions.hpp"
#include "tests/unit/permissions/table_text.hpp"

namespace shell {
namespace {

// "core:notes" has three commands; "extra" has one, a set reaching into
// "core:notes", a set that names itself and a set naming what does not exist;
// "bare" has no default set. Manifests view their texts, hence the constants.
constexpr std::string_view kNotes[] = {"read", "write", "sync_all"};
// Leaves out "allow-write", so "core:notes:default" alone yields read and sync_all but not write.
constexpr std::string_view kNotesDefault[] = {"allow-read", "allow-sync-all"};
constexpr std::string_view kExtra[] = {"share"};
constexpr std::string_view kExtraDefault[] = {"allow-share"};
// A member without a module resolves in the set's own module ("allow-share" becomes
// "extra:allow-share"). "core:notes:..." members reach into another module, and "deny-write" sends
// write to the denied map.
constexpr std::string_view kSharing[] = {"allow-share", "core:notes:default", "core:notes:deny-write"};
// Naming "loop" inside "loop" would recurse without end unless resolution stops at a set it has
// already entered.
constexpr std::string_view kLoop[] = {"loop", "allow-share"};
constexpr std::string_view kBroken[] = {"allow-fly"};

Manifests small_manifests() {
  Manifests manifests;
  manifests.emplace("core:notes", command_manifest<kNotes>(kNotesDefault));
  ModuleManifest extra = command_manifest<kExtra>(kExtraDefault);
  // Sets are stored by identifier and referenced from a grant as "extra:sharing", "extra:loop" and
  // so on.
  extra.sets.emplace("sharing", PermissionSet{.identifier = "sharing", .description = "", .members = kSharing});
  extra.sets.emplace("loop", PermissionSet{.identifier = "loop", .description = "", .members = kLoop});
  extra.sets.emplace("broken", PermissionSet{.identifier = "broken", .description = "", .members = kBroken});
  manifests.emplace("extra", std::move(extra));
  ModuleManifest bare = command_manifest<kExtra>({});
  // Clears the default set so that "bare:default" reaches the no-default-set error.
  bare.defaultSet.reset();
  manifests.emplace("bare", std::move(bare));
  return manifests;
}

// One local context, window "main" and no webviews, so each granted command gets exactly one local
// entry.
Grant local_grant(std::vector<std::string> permissions) {
  return Grant{
      .windows = {"main"}, .webviews = {}, .local = true, .remoteUrls = {}, .permissions = std::move(permissions)};
}

// Each key with the text of its entries, in key order.
std::vector<std::string> table_text(const std::map<std::string, std::vector<GrantEntry>, std::less<>>& map) {
  std::vector<std::string> lines;
  for (const auto& [key, entries] : map) {
    // Each entry becomes its own line prefixed with its key, so a key with two entries shows up
    // twice.
    for (const std::string& entry : testing::entries_text(entries)) lines.emplace_back(key + " ").append(entry);
  }
  return lines;
}

// Every entry copies both the grant's window patterns and its webview patterns. Naming
// "allow-write" alongside the default set adds write, which the default set lacks. "core:notes"
// drops its "core:" prefix in the key, giving "plugin:notes|...".
TEST(ResolveGrant, ExpandsDefaultSetsAndNamedPermissionsWithTheGrantsPatterns) {
  Grant grant = local_grant({"core:notes:default", "core:notes:allow-write"});
  grant.windows = {"main", "editor-*"};
  grant.webviews = {"pane"};
  auto table = resolve_grant(grant, small_manifests());
  ASSERT_TRUE(table.ok()) << table.error().message;
  EXPECT_EQ(table_text(table.value().allowed),
            (std::vector<std::string>{
                "plugin:notes|read local windows=[main,editor-*] webviews=[pane] scope=none",
                "plugin:notes|sync_all local windows=[main,editor-*] webviews=[pane] scope=none",
                "plugin:notes|write local windows=[main,editor-*] webviews=[pane] scope=none",
            }));
  EXPECT_TRUE(table.value().denied.empty());
  EXPECT_FALSE(table.value().hasAppManifest);
}

// "extra:sharing" pulls in share, then the notes default set (read, sync_all), then the write
// denial. The denial keeps the same entry text but lands only in denied.
TEST(ResolveGrant, FollowsSetsAcrossModulesAndPutsDenialsInTheDeniedMap) {
  auto table = resolve_grant(local_grant({"extra:sharing"}), small_manifests());
  ASSERT_TRUE(table.ok()) << table.error().message;
  EXPECT_EQ(table_text(table.value().allowed), (std::vector<std::string>{
                                                   "plugin:extra|share local windows=[main] webviews=[] scope=none",
                                                   "plugin:notes|read local windows=[main] webviews=[] scope=none",
                                                   "plugin:notes|sync_all local windows=[main] webviews=[] scope=none",
                                               }));
  EXPECT_EQ(table_text(table.value().denied),
            std::vector<std::string>{"plugin:notes|write local windows=[main] webviews=[] scope=none"});
}

// read is reached three times: through the default set, directly, and through sharing's
// "core:notes:default". Each key still has one entry, and the keys are read, sync_all and share.
TEST(ResolveGrant, AddsAPermissionReachedTwiceOnlyOnce) {
  auto table =
      resolve_grant(local_grant({"core:notes:default", "core:notes:allow-read", "extra:sharing"}), small_manifests());
  ASSERT_TRUE(table.ok()) << table.error().message;
  for (const auto& [key, entries] : table.value().allowed) EXPECT_EQ(entries.size(), 1u) << key;
  EXPECT_EQ(table.value().allowed.size(), 3u);
}

// The self-reference is skipped and the set's other member still resolves, leaving only share.
TEST(ResolveGrant, StopsAtASetThatNamesItself) {
  auto table = resolve_grant(local_grant({"extra:loop"}), small_manifests());
  ASSERT_TRUE(table.ok()) << table.error().message;
  EXPECT_EQ(table_text(table.value().allowed),
            std::vector<std::string>{"plugin:extra|share local windows=[main] webviews=[] scope=none"});
}

// One local entry first, then one remote entry for each URL pattern in grant order: 1 + 2 = 3.
// With local turned off, only the 2 remote entries remain.
TEST(ResolveGrant, AddsOneEntryForEachContextOfTheGrant) {
  Grant grant = local_grant({"extra:allow-share"});
  grant.remoteUrls = {"https://a.example/*", "https://b.example/*"};
  auto both = resolve_grant(grant, small_manifests());
  ASSERT_TRUE(both.ok()) << both.error().message;
  EXPECT_EQ(table_text(both.value().allowed),
            (std::vector<std::string>{
                "plugin:extra|share local windows=[main] webviews=[] scope=none",
                "plugin:extra|share remote https://a.example/* windows=[main] webviews=[] scope=none",
                "plugin:extra|share remote https://b.example/* windows=[main] webviews=[] scope=none",
            }));
  grant.local = false;
  auto remote_only = resolve_grant(grant, small_manifests());
  ASSERT_TRUE(remote_only.ok()) << remote_only.error().message;
  EXPECT_EQ(remote_only.value().allowed.at("plugin:extra|share").size(), 2u);
}

// name becomes the generated test name through the lambda at the end of the instantiation; message
// is compared whole.
struct BadGrant {
  std::string_view name;
  Grant grant;
  std::string_view message;
};

class ResolveGrantError : public ::testing::TestWithParam<BadGrant> {};

TEST_P(ResolveGrantError, FailsNamingWhatIsWrong) {
  auto table = resolve_grant(GetParam().grant, small_manifests());
  ASSERT_FALSE(table.ok());
  EXPECT_EQ(table.error().message, GetParam().message);
}

// With local turned off and no remote URLs, the grant covers no pages at all.
Grant nowhere_grant() {
  Grant grant = local_grant({"extra:default"});
  grant.local = false;
  return grant;
}

// "[main" opens a character class that never closes, so compiling the window pattern fails and
// resolve_grant reports that error.
Grant bad_window_grant() {
  Grant grant = local_grant({"extra:default"});
  grant.windows = {"[main"};
  return grant;
}

// In "core:nowhere:allow-read" the module is everything before the last colon, hence
// "core:nowhere". A valid permission listed first does not save the grant: the later bad one still
// fails the whole resolution.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveGrantError,
    ::testing::Values(
        BadGrant{"unknown_module", local_grant({"nowhere:default"}), "unknown module \"nowhere\""},
        BadGrant{"unknown_permission", local_grant({"core:notes:allow-fly"}),
                 "unknown permission \"core:notes:allow-fly\""},
        BadGrant{"unknown_set_member", local_grant({"extra:broken"}), "unknown permission \"extra:allow-fly\""},
        BadGrant{"unknown_module_behind_valid_ones", local_grant({"extra:default", "core:nowhere:allow-read"}),
                 "unknown module \"core:nowhere\""},
        BadGrant{"no_default_set", local_grant({"bare:default"}), "module \"bare\" has no default set"},
        BadGrant{"bare_identifier", local_grant({"allow-read"}), "permission \"allow-read\" names no module"},
        BadGrant{"bad_window_pattern", bad_window_grant(), "unterminated character class in pattern \"[main\""},
        BadGrant{"no_context", nowhere_grant(), "the grant applies to neither local nor remote pages"}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct ModuleName {
  std::string_view key;
  std::string_view name;
};

// Only "core:" with its colon is stripped, so "core" alone and "corex:menu" pass through
// unchanged, as do names without the prefix.
TEST(CommandModuleName, DropsTheCorePrefixOnly) {
  for (const ModuleName& c :
       {ModuleName{"core:window", "window"}, ModuleName{"core:app", "app"}, ModuleName{"opener", "opener"},
        ModuleName{"core", "core"}, ModuleName{"corex:menu", "corex:menu"}}) {
    EXPECT_EQ(command_module_name(c.key), c.name) << c.key;
  }
}

}  // namespace
}  // namespace shell
