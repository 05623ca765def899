// A module registered with the shell: a name in command keys, page scripts
// of its own that every document receives, and the commands it answers.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/core/invocation.hpp"

namespace shell {

class Module {
 public:
  Module() = default;
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  virtual ~Module() = default;

  [[nodiscard]] virtual std::string_view name() const = 0;
  // Scripts run at the start of every document, after the shell's own.
  [[nodiscard]] virtual std::vector<std::string_view> page_scripts() const { return {}; }
  // Answers a call of one of its commands ("plugin:" + name() + "|" +
  // command) that the permission table has allowed. Nothing when the module
  // has no such command; the bridge then tells the page so.
  [[nodiscard]] virtual std::optional<CommandResult> handle(const Invocation& /*call*/) { return std::nullopt; }
};

}  // namespace shell
