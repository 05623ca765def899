// Scope entries are parsed when they are checked: they are few, and only an
// allowed call ever gets here.
#include "target_scope.hpp"

#include <algorithm>

#include "shell/core/glob.hpp"
#include "shell/core/json_parse.hpp"

namespace opener {
namespace {

// Each call parses the entry afresh; bad JSON, a missing or non-text member and an unparsable glob
// all count as no match.
bool entry_matches(const std::string& entry, std::string_view member, std::string_view target) {
  const auto json = shell::parse_json(entry);
  if (!json) return false;
  const shell::Json* pattern = json.value().find(member);
  if (pattern == nullptr || pattern->as_string() == nullptr) return false;
  const auto glob = shell::Glob::parse(*pattern->as_string());
  return glob.ok() && glob.value().matches(target);
}

// Stops at the first entry that matches.
bool any_matches(const std::vector<std::string>& entries, std::string_view member, std::string_view target) {
  return std::any_of(entries.begin(), entries.end(),
                     [&](const std::string& entry) { return entry_matches(entry, member, target); });
}

}  // namespace

bool target_in_scope(TargetKind kind, std::string_view target, const shell::ScopePair& scope) {
  const std::string_view member = kind == TargetKind::url ? "url" : "path";
  // A target matching both an allow and a deny entry is refused, and an empty allow list lets
  // nothing through.
  return any_matches(scope.first, member, target) && !any_matches(scope.second, member, target);
}

}  // namespace opener
