// Module manifests that follow the one-command-one-pair rule: every command
// has an allow permission and a deny permission of its own, named "allow-" or
// "deny-" followed by the command name with each "_" turned into "-".
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "shell/core/permissions.hpp"

namespace shell {
namespace command_permission_ids {

inline constexpr std::string_view kAllow = "allow-";
inline constexpr std::string_view kDeny = "deny-";

template <const auto& Commands>
constexpr std::size_t total_length() {
  std::size_t length = 0;
  for (const std::string_view command : Commands) length += kAllow.size() + kDeny.size() + 2 * command.size();
  return length;
}

// The identifiers of each command's allow and deny permission back to back,
// in command order, written by the compiler so that the manifest can view
// them like the rest of its constant data.
template <const auto& Commands>
inline constexpr auto kText = [] {
  std::array<char, total_length<Commands>()> text{};
  std::size_t at = 0;
  for (const std::string_view command : Commands) {
    for (const std::string_view verb : {kAllow, kDeny}) {
      for (const char c : verb) text[at++] = c;
      for (const char c : command) text[at++] = c == '_' ? '-' : c;
    }
  }
  return text;
}();

// The manifest over `commands` whose permission identifiers are laid out in
// `ids` as kText lays them out.
ModuleManifest manifest_over(TextList commands, std::string_view ids, TextList default_members);

}  // namespace command_permission_ids

// A manifest with an allow and a deny permission for each of the commands,
// a constant list of the program, and the default set with the given members.
template <const auto& Commands>
ModuleManifest command_manifest(TextList default_members) {
  constexpr const auto& ids = command_permission_ids::kText<Commands>;
  return command_permission_ids::manifest_over(Commands, std::string_view(ids.data(), ids.size()), default_members);
}

}  // namespace shell
