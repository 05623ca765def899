// The window shell's public face: a builder that carries modules, and the run
// operation that turns a builder and an application context into a running app.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/context.hpp"
#include "core/module.hpp"
#include "core/result.hpp"

namespace shell {

class Builder {
 public:
  // A builder with the shell's defaults: no commands, hooks, handlers, menu,
  // tray icon or managed state of the application's own.
  static Builder with_defaults() { return Builder{}; }

  // Takes the module over; the returned builder carries it.
  [[nodiscard]] Builder register_module(std::unique_ptr<Module> module) && {
    modules_.push_back(std::move(module));
    return std::move(*this);
  }

  [[nodiscard]] const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }

 private:
  Builder() = default;
  std::vector<std::unique_ptr<Module>> modules_;
};

// Builds the application and runs its event loop on the calling thread, which
// must be the process's initial thread. Comes back only with an error when the
// application cannot be built; on the normal end (the last window closed) the
// shell ends the process with exit code 0 itself.
Status run(Builder builder, AppContext context);

}  // namespace shell
