// Judging a bridge call: which keys are judged, denials before grants, and
// when a grant entry applies.
#include "shell/core/judge.hpp"

#include <algorithm>

namespace shell {
namespace {

// Keys with this prefix are always judged; other keys only when the table has an app manifest.
constexpr std::string_view kJudgedPrefix = "plugin:";

bool any_matches(const std::vector<Glob>& patterns, std::string_view label) {
  return std::ranges::any_of(patterns, [label](const Glob& pattern) { return pattern.matches(label); });
}

// An entry with a remote context applies only to remote calls whose page URL matches its pattern;
// any other entry applies only to local calls.
bool context_agrees(const GrantEntry& entry, const CallOrigin& origin) {
  if (const auto* remote = std::get_if<RemoteContext>(&entry.context)) {
    return origin.kind == CallOrigin::Kind::remote && remote->urlPattern.matches(origin.url);
  }
  return origin.kind == CallOrigin::Kind::local;
}

// The entries listed under the key, or none when the key is absent.
std::span<const GrantEntry> entries_of(const std::map<std::string, std::vector<GrantEntry>, std::less<>>& map,
                                       std::string_view key) {
  // find takes the string_view directly because std::less<> compares transparently, so no key
  // string is built.
  const auto found = map.find(key);
  if (found == map.end()) return {};
  return found->second;
}

}  // namespace

bool EntryApplies::operator()(const GrantEntry& entry) const {
  return context_agrees(entry, call.origin) &&
         (any_matches(entry.webviews, call.webview) || any_matches(entry.windows, call.window));
}

// Returns the end pointer when no entry from `from` onward applies, and the iterator compares that
// against end().
const GrantEntry* ApplyingEntries::first_applying(const GrantEntry* from) const {
  return std::find_if(from, candidates_.data() + candidates_.size(), applies_);
}

// Denials come first: a single applying denied entry refuses the call even when grants apply too.
// A judged key with no applying grant is refused as well, so a missing grant means refusal.
Judgement judge(const ResolvedTable& table, const CommandCall& call) {
  if (!call.key.starts_with(kJudgedPrefix) && !table.hasAppManifest) return Judgement::unjudged();

  if (!ApplyingEntries(entries_of(table.denied, call.key), call).empty()) return Judgement::refused();

  const ApplyingEntries granted(entries_of(table.allowed, call.key), call);
  if (granted.empty()) return Judgement::refused();
  // The judgement keeps views of the table's entries and of the call's texts.
  return Judgement::allowed(granted);
}

ScopePair call_scope(const ResolvedTable& table, std::string_view module, const Judgement& judgement) {
  ScopePair scope;
  const auto append = [&scope](const ScopePair& more) {
    scope.first.insert(scope.first.end(), more.first.begin(), more.first.end());
    scope.second.insert(scope.second.end(), more.second.begin(), more.second.end());
  };
  // The scope under "core:<module>" comes before the one under the plain name, and both are
  // appended when both exist.
  for (const std::string& key : {"core:" + std::string(module), std::string(module)}) {
    if (const auto found = table.moduleScopes.find(key); found != table.moduleScopes.end()) append(found->second);
  }
  for (const GrantEntry& entry : judgement.entries()) {
    // An entry without a scope, or naming one absent from commandScopes, adds nothing.
    if (!entry.scope) continue;
    if (const auto found = table.commandScopes.find(*entry.scope); found != table.commandScopes.end()) {
      append(found->second);
    }
  }
  return scope;
}

std::string refusal_message(std::string_view key) { return "Command " + std::string(key) + " not allowed by ACL"; }

std::string not_found_message(std::string_view key) { return "Command " + std::string(key) + " not found"; }

}  // namespace shell
