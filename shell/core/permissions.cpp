// Expanding a grant into the resolved table: default sets and other sets are
// followed down to permissions, and each permission adds one entry per
// context for every command it allows or denies.
#include "shell/core/permissions.hpp"

#include <memory_resource>
#include <set>

namespace shell {
namespace {

constexpr std::string_view kDefaultSet = "default";
constexpr std::string_view kCorePrefix = "core:";

struct Reference {
  std::string_view module;
  std::string_view identifier;
};

// Module keys may hold colons ("core:window") and identifiers never do, so a
// qualified reference splits at its last colon. A bare identifier names a
// member of `own_module`.
Reference split_reference(std::string_view text, std::string_view own_module) {
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) return {own_module, text};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

std::string quoted(std::string_view module, std::string_view identifier) {
  return "\"" + std::string(module) + ":" + std::string(identifier) + "\"";
}

class Expansion {
 public:
  Expansion(const Manifests& manifests, std::vector<GrantEntry> entries)
      : manifests_(manifests), entries_(std::move(entries)) {}

  Status reach(Reference ref) {
    const auto manifest = manifests_.find(ref.module);
    if (manifest == manifests_.end()) return Error{"unknown module \"" + std::string(ref.module) + "\""};
    // Reaching a permission or set again adds nothing, and stops set cycles.
    if (!reached_.emplace(ref.module, ref.identifier).second) return success();

    const ModuleManifest& m = manifest->second;
    if (ref.identifier == kDefaultSet) {
      if (!m.defaultSet) return Error{"module \"" + std::string(ref.module) + "\" has no default set"};
      return reach_members(ref.module, *m.defaultSet);
    }
    if (const auto permission = m.permissions.find(ref.identifier); permission != m.permissions.end()) {
      add(ref.module, permission->second);
      return success();
    }
    if (const auto set = m.sets.find(ref.identifier); set != m.sets.end())
      return reach_members(ref.module, set->second);
    return Error{"unknown permission " + quoted(ref.module, ref.identifier)};
  }

  ResolvedTable take_table() && { return std::move(table_); }

 private:
  Status reach_members(std::string_view module, const PermissionSet& set) {
    for (const std::string_view member : set.members) {
      if (auto reached = reach(split_reference(member, module)); !reached) return reached;
    }
    return success();
  }

  void add(std::string_view module, const Permission& permission) {
    const bool scoped = permission.scopeAllow.has_value() || permission.scopeDeny.has_value();
    const bool names_commands = !permission.allowedCommands.empty() || !permission.deniedCommands.empty();
    std::optional<std::uint64_t> scope;
    if (scoped && names_commands) {
      // The scope travels with the entries of this permission's commands.
      scope = table_.commandScopes.size() + 1;
      add_scope(table_.commandScopes[*scope], permission);
    } else if (scoped) {
      // A permission without commands widens the scope of the whole module.
      add_scope(table_.moduleScopes[std::string(module)], permission);
    }
    for (const std::string_view command : permission.allowedCommands) append(table_.allowed, module, command, scope);
    for (const std::string_view command : permission.deniedCommands) append(table_.denied, module, command, scope);
  }

  static void add_scope(ScopePair& scope, const Permission& permission) {
    if (permission.scopeAllow)
      scope.first.insert(scope.first.end(), permission.scopeAllow->begin(), permission.scopeAllow->end());
    if (permission.scopeDeny)
      scope.second.insert(scope.second.end(), permission.scopeDeny->begin(), permission.scopeDeny->end());
  }

  void append(std::map<std::string, std::vector<GrantEntry>, std::less<>>& map, std::string_view module,
              std::string_view command, std::optional<std::uint64_t> scope) {
    std::string key = "plugin:";
    key.append(command_module_name(module)).append("|").append(command);
    auto& list = map[std::move(key)];
    for (GrantEntry entry : entries_) {
      entry.scope = scope;
      list.push_back(std::move(entry));
    }
  }

  const Manifests& manifests_;
  std::vector<GrantEntry> entries_;  // one per context of the grant
  // Views of the manifests' and the grant's texts, both alive while expanding;
  // kept in one arena, as the set lives no longer than the expansion.
  std::pmr::monotonic_buffer_resource arena_;
  std::pmr::set<std::pair<std::string_view, std::string_view>> reached_{&arena_};
  ResolvedTable table_;
};

Result<std::vector<Glob>> parse_globs(const std::vector<std::string>& patterns) {
  std::vector<Glob> globs;
  globs.reserve(patterns.size());
  for (const std::string& pattern : patterns) {
    auto glob = Glob::parse(pattern);
    if (!glob) return glob.error();
    globs.push_back(std::move(glob).value());
  }
  return globs;
}

// The entry every permission of the grant adds, once for each context.
Result<std::vector<GrantEntry>> grant_entries(const Grant& grant) {
  auto windows = parse_globs(grant.windows);
  if (!windows) return windows.error();
  auto webviews = parse_globs(grant.webviews);
  if (!webviews) return webviews.error();

  std::vector<GrantEntry> entries;
  if (grant.local) entries.push_back({.context = LocalContext{}, .windows = {}, .webviews = {}, .scope = {}});
  for (const std::string& url : grant.remoteUrls) {
    auto pattern = Glob::parse(url);
    if (!pattern) return pattern.error();
    entries.push_back(
        {.context = RemoteContext{std::move(pattern).value()}, .windows = {}, .webviews = {}, .scope = {}});
  }
  if (entries.empty()) return Error{"the grant applies to neither local nor remote pages"};
  for (GrantEntry& entry : entries) {
    entry.windows = windows.value();
    entry.webviews = webviews.value();
  }
  return entries;
}

}  // namespace

Result<ResolvedTable> resolve_grant(const Grant& grant, const Manifests& manifests) {
  auto entries = grant_entries(grant);
  if (!entries) return entries.error();
  Expansion expansion(manifests, std::move(entries).value());
  for (const std::string& permission : grant.permissions) {
    const Reference ref = split_reference(permission, {});
    if (ref.module.empty()) return Error{"permission \"" + permission + "\" names no module"};
    if (auto reached = expansion.reach(ref); !reached) return reached.error();
  }
  return std::move(expansion).take_table();
}

std::string_view command_module_name(std::string_view module_key) {
  if (module_key.starts_with(kCorePrefix)) module_key.remove_prefix(kCorePrefix.size());
  return module_key;
}

}  // namespace shell
