// Judging bridge calls: against the program's own table for the cases a page
// can produce, and against small hand-made tables for remote entries, web-view
// patterns, denials and the application-manifest flag.
#include "shell/core/judge.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/permission_table.hpp"
#include "tests/unit/permissions/table_text.hpp"

namespace shell {
namespace {

constexpr std::string_view kVaultPage = "https://vault.larchmoss.com/notes/1";

// Entries are compared as text, one string per applying entry, and stay empty unless the call is
// allowed.
struct CallCase {
  std::string_view name;
  CommandCall call;
  Verdict verdict;
  std::vector<std::string> entries;  // text of the applying entries when allowed
};

// Verdicts are compared as names so a failure prints readable words; "?" covers any value outside
// the three listed.
std::string verdict_name(Verdict verdict) {
  switch (verdict) {
    case Verdict::allowed:
      return "allowed";
    case Verdict::refused:
      return "refused";
    case Verdict::unjudged:
      return "unjudged";
  }
  return "?";
}

// Checks both the verdict and the text of the entries the judgement carries.
void expect_judged(const PermissionJudge& judge, const CallCase& c) {
  const Judgement judgement = judge.judge(c.call);
  EXPECT_EQ(verdict_name(judgement.verdict()), verdict_name(c.verdict)) << c.name;
  EXPECT_EQ(testing::entries_text(judgement.entries()), c.entries) << c.name;
}

// The one entry the program table grants to local calls from window "main".
const std::vector<std::string> kMainEntry{"local windows=[main] webviews=[] scope=none"};

// The program's own table, resolved once for all cases.
const PermissionJudge& program_judge() {
  // The function-local static resolves the program's table once and shares the judge across all
  // cases.
  static const PermissionJudge judge(larchmoss::config::permission_table().value().resolved);
  return judge;
}

class ProgramTable : public ::testing::TestWithParam<CallCase> {};

TEST_P(ProgramTable, JudgesTheCall) { expect_judged(program_judge(), GetParam()); }

constexpr CallOrigin kLocal = CallOrigin::local();
constexpr CallOrigin kVault = CallOrigin::remote(kVaultPage);

// Window labels must match exactly: "Main", "main2" and an empty label are refused. A key that
// starts exactly with "plugin:" is judged even with nothing after it and refused, while "version",
// "window|start_dragging" and "Plugin:window|close" lack that prefix and stay unjudged. The opener
// commands are refused from every origin, and a grant for local calls refuses the same key from
// the vault page.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramTable,
    ::testing::Values(
        CallCase{"granted_local_main",
                 {"plugin:window|start_dragging", "main", "main", kLocal},
                 Verdict::allowed,
                 kMainEntry},
        CallCase{"default_set_member",
                 {"plugin:path|resolve_directory", "main", "main", kLocal},
                 Verdict::allowed,
                 kMainEntry},
        CallCase{"granted_key_from_the_vault",
                 {"plugin:window|start_dragging", "main", "main", kVault},
                 Verdict::refused,
                 {}},
        CallCase{"permission_exists_but_not_granted",
                 {"plugin:window|set_title", "main", "main", kLocal},
                 Verdict::refused,
                 {}},
        CallCase{"opener_local", {"plugin:opener|open_url", "main", "main", kLocal}, Verdict::refused, {}},
        CallCase{"opener_vault", {"plugin:opener|open_url", "main", "main", kVault}, Verdict::refused, {}},
        CallCase{"opener_open_path", {"plugin:opener|open_path", "main", "main", kLocal}, Verdict::refused, {}},
        CallCase{"opener_reveal", {"plugin:opener|reveal_item_in_dir", "main", "main", kVault}, Verdict::refused, {}},
        CallCase{
            "other_window", {"plugin:window|start_dragging", "settings", "settings", kLocal}, Verdict::refused, {}},
        CallCase{"window_label_case", {"plugin:window|minimize", "Main", "main", kLocal}, Verdict::refused, {}},
        CallCase{"window_label_prefix", {"plugin:window|minimize", "main2", "main2", kLocal}, Verdict::refused, {}},
        CallCase{"empty_window_label", {"plugin:window|minimize", "", "main", kLocal}, Verdict::refused, {}},
        CallCase{"unknown_command", {"plugin:window|no_such_command", "main", "main", kLocal}, Verdict::refused, {}},
        CallCase{"plugin_prefix_only", {"plugin:", "main", "main", kLocal}, Verdict::refused, {}},
        CallCase{"no_prefix", {"version", "main", "main", kLocal}, Verdict::unjudged, {}},
        CallCase{"no_prefix_from_the_vault", {"window|start_dragging", "main", "main", kVault}, Verdict::unjudged, {}},
        CallCase{"prefix_in_other_case", {"Plugin:window|close", "main", "main", kLocal}, Verdict::unjudged, {}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Builds one table entry with no scope; each pattern is parsed with value(), so a pattern that
// fails to parse breaks the test at table construction.
GrantEntry entry(std::variant<LocalContext, RemoteContext> context, std::initializer_list<std::string_view> windows,
                 std::initializer_list<std::string_view> webviews) {
  const auto globs = [](std::initializer_list<std::string_view> patterns) {
    std::vector<Glob> out;
    out.reserve(patterns.size());
    for (const std::string_view pattern : patterns) out.push_back(Glob::parse(pattern).value());
    return out;
  };
  return GrantEntry{.context = std::move(context), .windows = globs(windows), .webviews = globs(webviews), .scope = {}};
}

// A remote context holds a glob over the calling page's URL.
RemoteContext remote(std::string_view pattern) { return RemoteContext{Glob::parse(pattern).value()}; }

// "sync" is for vault pages of window "main" except its private area, "read"
// for local editor web views in any window, "both" for either context.
ResolvedTable hand_made_table() {
  ResolvedTable table;
  table.allowed["plugin:notes|sync"] = {entry(remote("https://vault.example/*"), {"main"}, {})};
  // The deny entry with window pattern "*" refuses private vault pages in every window, even
  // though the allow entry's URL pattern also matches them.
  table.denied["plugin:notes|sync"] = {entry(remote("https://vault.example/private/*"), {"*"}, {})};
  table.allowed["plugin:notes|read"] = {entry(LocalContext{}, {}, {"editor-*"})};
  table.allowed["plugin:notes|both"] = {entry(LocalContext{}, {"main"}, {}),
                                        entry(remote("https://a.example/*"), {"main"}, {}),
                                        entry(remote("https://*.example/*"), {"main"}, {"pane"})};
  return table;
}

class HandMadeTable : public ::testing::TestWithParam<CallCase> {};

// Each case builds its own judge from a fresh table.
TEST_P(HandMadeTable, JudgesTheCall) { expect_judged(PermissionJudge(hand_made_table()), GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, HandMadeTable,
    ::testing::Values(CallCase{"remote_entry_matching_url",
                               {"plugin:notes|sync", "main", "main", CallOrigin::remote("https://vault.example/page")},
                               Verdict::allowed,
                               {"remote https://vault.example/* windows=[main] webviews=[] scope=none"}},
                      CallCase{
                          "denial_before_grant",
                          {"plugin:notes|sync", "main", "main", CallOrigin::remote("https://vault.example/private/x")},
                          Verdict::refused,
                          {}},
                      CallCase{"remote_entry_other_url",
                               {"plugin:notes|sync", "main", "main", CallOrigin::remote("https://other.example/page")},
                               Verdict::refused,
                               {}},
                      CallCase{"remote_entry_local_call",
                               {"plugin:notes|sync", "main", "main", CallOrigin::local()},
                               Verdict::refused,
                               {}},
                      CallCase{"webview_pattern",
                               {"plugin:notes|read", "any-window", "editor-1", CallOrigin::local()},
                               Verdict::allowed,
                               {"local windows=[] webviews=[editor-*] scope=none"}},
                      CallCase{"webview_pattern_no_match",
                               {"plugin:notes|read", "main", "viewer", CallOrigin::local()},
                               Verdict::refused,
                               {}},
                      CallCase{"local_entry_remote_call",
                               {"plugin:notes|read", "main", "editor-1", CallOrigin::remote("https://vault.example/")},
                               Verdict::refused,
                               {}},
                      CallCase{"only_the_local_entry_applies",
                               {"plugin:notes|both", "main", "main", CallOrigin::local()},
                               Verdict::allowed,
                               {"local windows=[main] webviews=[] scope=none"}},
                      CallCase{"two_remote_entries_apply",
                               {"plugin:notes|both", "main", "main", CallOrigin::remote("https://a.example/x")},
                               Verdict::allowed,
                               {"remote https://a.example/* windows=[main] webviews=[] scope=none",
                                "remote https://*.example/* windows=[main] webviews=[pane] scope=none"}},
                      CallCase{"web_view_label_alone_suffices",
                               {"plugin:notes|both", "side", "pane", CallOrigin::remote("https://b.example/")},
                               Verdict::allowed,
                               {"remote https://*.example/* windows=[main] webviews=[pane] scope=none"}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// An application that declares permissions of its own has keys without the
// module prefix judged like any other.
TEST(Judge, JudgesUnprefixedKeysWhenTheApplicationHasAManifest) {
  // With the manifest flag set, unprefixed keys are judged rather than left unjudged: "save_note"
  // has a grant and is allowed, while "delete_note" has no entry and is refused.
  ResolvedTable table;
  table.hasAppManifest = true;
  table.allowed["save_note"] = {entry(LocalContext{}, {"main"}, {})};
  const PermissionJudge judge(std::move(table));
  EXPECT_EQ(judge.judge({"save_note", "main", "main", CallOrigin::local()}).verdict(), Verdict::allowed);
  EXPECT_EQ(judge.judge({"delete_note", "main", "main", CallOrigin::local()}).verdict(), Verdict::refused);
}

// The shape a caller naturally writes; the sanitizer build would catch a
// range that points into the judgement after it is gone.
TEST(Judge, WalksTheEntriesOfATemporaryJudgement) {
  // Collects the window patterns of each applying entry; the program table grants "close" only
  // through the local entry for "main".
  std::vector<std::string> windows;
  for (const GrantEntry& entry :
       program_judge().judge({"plugin:window|close", "main", "main", CallOrigin::local()}).entries()) {
    windows.push_back(testing::patterns_text(entry.windows));
  }
  EXPECT_EQ(windows, std::vector<std::string>{"[main]"});
}

// Refusal and not-found messages embed the command key in fixed wording.
TEST(Judge, TellsThePageWhyInTheBridgesOwnWords) {
  EXPECT_EQ(refusal_message("plugin:window|start_dragging"), "Command plugin:window|start_dragging not allowed by ACL");
  EXPECT_EQ(not_found_message("version"), "Command version not found");
}

}  // namespace
}  // namespace shell
