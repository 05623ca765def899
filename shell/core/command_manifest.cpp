// Laying out a module's allow and deny permissions over its command list.
#include "shell/core/command_manifest.hpp"

namespace shell::command_permission_ids {

// `ids` must hold, for each command in order, "allow-<cmd>" then "deny-<cmd>". Each piece is
// exactly the prefix length plus the command's length, because each "_" becomes "-" one for one.
ModuleManifest manifest_over(TextList commands, std::string_view ids, TextList default_members) {
  ModuleManifest manifest{
      .defaultSet = PermissionSet{.identifier = "default", .description = "", .members = default_members},
      .permissions = {},
      .sets = {},
      .scopeSchema = std::nullopt,
  };
  const auto add = [&manifest](std::string_view id, TextList allowed, TextList denied) {
    // If two identifiers are equal, emplace keeps the first permission.
    manifest.permissions.emplace(id, Permission{.identifier = id,
                                                .allowedCommands = allowed,
                                                .deniedCommands = denied,
                                                .scopeAllow = std::nullopt,
                                                .scopeDeny = std::nullopt,
                                                .platforms = std::nullopt,
                                                .version = std::nullopt,
                                                .description = std::nullopt});
  };
  std::size_t at = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    // A one-element view into `commands`, used as that permission's command list.
    const TextList command = commands.subspan(i, 1);
    // For commands {"read_file"}, ids begins "allow-read-filedeny-read-file". The allow slice
    // takes 6 + 9 = 15 characters, "allow-read-file", and the deny slice takes the next 5 + 9 =
    // 14, "deny-read-file".
    const std::string_view allow = ids.substr(at, kAllow.size() + commands[i].size());
    at += allow.size();
    const std::string_view deny = ids.substr(at, kDeny.size() + commands[i].size());
    at += deny.size();
    add(allow, command, {});
    add(deny, {}, command);
  }
  return manifest;
}

}  // namespace shell::command_permission_ids
