// Builds the application context from compiled-in constants.
#pragma once

#include "shell/core/context.hpp"
#include "shell/core/result.hpp"

namespace larchmoss {

// Fails when a compiled-in text (version, address, window pattern) does not parse.
shell::Result<shell::AppContext> build_context(shell::AssetStore assets);

}  // namespace larchmoss
