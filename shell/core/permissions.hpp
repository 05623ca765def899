// The page permission vocabulary (module manifests), grants written in it,
// and the resolved table that judges bridge calls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "glob.hpp"
#include "result.hpp"

namespace shell {

// One named rule of a module. Scope entries are JSON texts handed to the
// command that checks them.
struct Permission {
  std::string identifier;
  std::vector<std::string> allowedCommands;
  std::vector<std::string> deniedCommands;
  std::optional<std::vector<std::string>> scopeAllow;
  std::optional<std::vector<std::string>> scopeDeny;
  std::optional<std::vector<std::string>> platforms;
  std::optional<std::uint64_t> version;
  std::optional<std::string> description;
};

// Members name a permission of the set's own module by bare identifier, or
// another module's permission or set as "module-key:identifier".
struct PermissionSet {
  std::string identifier;
  std::string description;
  std::vector<std::string> members;
};

struct ModuleManifest {
  std::optional<PermissionSet> defaultSet;
  std::map<std::string, Permission> permissions;
  std::map<std::string, PermissionSet> sets;
  std::optional<std::string> scopeSchema;
};

using Manifests = std::map<std::string, ModuleManifest, std::less<>>;

// Where a grant entry applies: pages of the shell's own origin, or remote
// pages whose URL matches a pattern.
struct LocalContext {
  friend bool operator==(const LocalContext&, const LocalContext&) = default;
};
struct RemoteContext {
  Glob urlPattern;
};

struct GrantEntry {
  std::variant<LocalContext, RemoteContext> context;
  std::vector<Glob> windows;
  std::vector<Glob> webviews;
  std::optional<std::uint64_t> scope;
};

using ScopePair = std::pair<std::vector<std::string>, std::vector<std::string>>;

struct ResolvedTable {
  std::map<std::string, std::vector<GrantEntry>, std::less<>> allowed;
  std::map<std::string, std::vector<GrantEntry>, std::less<>> denied;
  std::map<std::uint64_t, ScopePair> commandScopes;
  std::map<std::string, ScopePair, std::less<>> moduleScopes;
  bool hasAppManifest = false;
};

// A grant: permissions given to windows and web views in one context.
struct Grant {
  std::vector<std::string> windows;
  std::vector<std::string> webviews;
  bool local = true;
  std::vector<std::string> remoteUrls;
  std::vector<std::string> permissions;  // "module-key:identifier" or "module-key:default"
};

struct PermissionTable {
  Manifests manifests;
  ResolvedTable resolved;
};

// Expands a grant against the manifests. Fails on a reference to a module,
// permission or set that does not exist, or a pattern that does not parse.
Result<ResolvedTable> resolve_grant(const Grant& grant, const Manifests& manifests);

// The module name used in command keys: the key without "core:".
std::string_view command_module_name(std::string_view module_key);

}  // namespace shell
