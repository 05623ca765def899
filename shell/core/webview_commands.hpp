// The `webview` module: the web views there are, where they sit, and their
// developer tools. Commands take {label} for the web view they concern, the
// calling web view when the label is absent.
#pragma once

#include <memory>

#include "shell/core/module.hpp"
#include "shell/core/window_host.hpp"

namespace shell {

std::unique_ptr<Module> make_webview_module(WindowHost& host);

}  // namespace shell
