// A module's commands as a table from name to member function, so that each
// module reads as a list of what it answers.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/core/invocation.hpp"

namespace shell {

template <class Owner>
struct CommandEntry {
  std::string_view name;
  CommandResult (Owner::*run)(const Invocation&);
};

// The entry's answer for the call's command; nothing when the table has none.
template <class Owner>
std::optional<CommandResult> run_command(Owner& owner, std::span<const CommandEntry<Owner>> table,
                                         const Invocation& call) {
  for (const auto& entry : table) {
    if (entry.name == call.command) return (owner.*entry.run)(call);
  }
  return std::nullopt;
}

}  // namespace shell
