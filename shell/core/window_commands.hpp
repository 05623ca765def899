// The `window` module: what a page may ask of and do to a window. Each
// command takes {label} for the window it concerns, the calling window when
// the label is absent. Commands that change a window's look or shape are not
// carried out by this shell.
#pragma once

#include <memory>

#include "shell/core/module.hpp"
#include "shell/core/window_host.hpp"

namespace shell {

std::unique_ptr<Module> make_window_module(WindowHost& host);

}  // namespace shell
