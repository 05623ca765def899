// The one grant of this program: what local pages of the main window may call.
#pragma once

#include "shell/core/permissions.hpp"

namespace larchmoss::config {

shell::Grant main_window_grant();

}  // namespace larchmoss::config
