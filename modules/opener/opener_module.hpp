// The link-opener module: opens links and files with the user's default handlers.
#pragma once

#include <memory>

#include "shell/core/module.hpp"

namespace opener {

struct Options {
  // Adds the link-click script that takes over links meant to open outside.
  bool interceptLinks = false;
};

std::unique_ptr<shell::Module> create_module(Options options);

}  // namespace opener
