// A module registered with the shell: a name in command keys, and page scripts
// of its own that every document receives.
#pragma once

#include <string_view>
#include <vector>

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
};

}  // namespace shell
