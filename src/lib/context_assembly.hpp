// The parts of the application context and how they are put together. The
// shipped context builder uses these, and so do test programs that build a
// variant of the context (another window address, another grant).
#pragma once

#include "shell/core/context.hpp"
#include "shell/core/result.hpp"

namespace larchmoss {

// Fails only if the compiled-in version text does not parse.
shell::Result<shell::PackageInfo> package_info();

// Adds the default window icon and the page API script list to the parts.
shell::AppContext assemble_context(shell::AppConfig config, shell::PackageInfo package,
                                   shell::PermissionTable permissions, shell::AssetStore assets);

}  // namespace larchmoss
