// The page permission vocabulary (module manifests), grants written in it,
// and the resolved table that judges bridge calls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "shell/core/glob.hpp"
#include "shell/core/result.hpp"

namespace shell {

// The manifests are constants compiled into the program, so every text and
// list in them is a view of static data: building them copies no text.
using TextList = std::span<const std::string_view>;

// One named rule of a module. Scope entries are JSON texts handed to the
// command that checks them.
struct Permission {
  std::string_view identifier;
  TextList allowedCommands;
  TextList deniedCommands;
  std::optional<TextList> scopeAllow;
  std::optional<TextList> scopeDeny;
  std::optional<TextList> platforms;
  std::optional<std::uint64_t> version;
  std::optional<std::string_view> description;
};

// Members name a permission or set of the set's own module by bare
// identifier, or one of another module as "module-key:identifier".
struct PermissionSet {
  std::string_view identifier;
  std::string_view description;
  TextList members;
};

struct ModuleManifest {
  std::optional<PermissionSet> defaultSet;
  std::map<std::string_view, Permission, std::less<>> permissions;
  std::map<std::string_view, PermissionSet, std::less<>> sets;
  std::optional<std::string_view> scopeSchema;
};

using Manifests = std::map<std::string_view, ModuleManifest, std::less<>>;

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

// A grant: permissions given to windows and web views, for local pages, for
// remote pages whose URL matches one of the patterns, or both. Unlike the
// manifests it owns its texts, so a grant can also be written at run time.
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
