// Typed access to a command's arguments, with errors that name the command
// and the argument, so a page developer sees what was wrong with a call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/invocation.hpp"

namespace shell {

class CommandArgs {
 public:
  explicit CommandArgs(const Invocation& call) : command_(call.command), args_(call.args) {}

  // The argument's value; nothing when it is absent or null.
  [[nodiscard]] const Json* find(std::string_view name) const;

  [[nodiscard]] Result<const Json*> value(std::string_view name) const;
  [[nodiscard]] Result<std::string> string(std::string_view name) const;
  [[nodiscard]] Result<std::optional<std::string>> optional_string(std::string_view name) const;
  [[nodiscard]] Result<std::vector<std::string>> strings(std::string_view name) const;
  [[nodiscard]] Result<double> number(std::string_view name) const;
  [[nodiscard]] Result<std::uint32_t> u32(std::string_view name) const;
  // Binary data: a JSON array of numbers from 0 to 255, or the whole payload
  // when the page sent it raw.
  [[nodiscard]] Result<Bytes> bytes(std::string_view name) const;

  // "command <command>: argument `<name>` <problem>"
  [[nodiscard]] Error invalid(std::string_view name, std::string_view problem) const;

 private:
  std::string_view command_;
  const Payload& args_;
};

}  // namespace shell
