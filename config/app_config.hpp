// The compiled-in configuration record and its one window entry.
#pragma once

#include "shell/core/app_config.hpp"
#include "shell/core/result.hpp"

namespace larchmoss::config {

// The main window's entry; fails only if the compiled-in address does not parse.
shell::Result<shell::WindowConfig> main_window();

// The whole record, main window included.
shell::Result<shell::AppConfig> app_config();

}  // namespace larchmoss::config
