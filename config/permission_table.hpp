// The page permission table: the module manifests and the table resolved
// from the main window's grant.
#pragma once

#include "shell/core/permissions.hpp"
#include "shell/core/result.hpp"

namespace larchmoss::config {

// Built once while the application context is built.
shell::Result<shell::PermissionTable> permission_table();

}  // namespace larchmoss::config
