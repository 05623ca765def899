// The parts of the application context and how they are put together. The
// shipped context builder uses these, and so do test programs that build a
// variant of the context (another window address, another grant).
#pragma once

#include "shell/core/context.hpp"
#include "shell/core/result.hpp"

namespace larchmoss {

// The members built from compiled-in texts, any of which may fail to parse.
struct ContextParts {
  shell::AppConfig config;
  shell::PackageInfo package;
  shell::PermissionTable permissions;
};

// The shipped parts, built in this order: configuration record, package
// information (the version parsed), permission table.
shell::Result<ContextParts> shipped_parts();

// Adds the default window icon and the page API script list to the parts.
shell::AppContext assemble_context(ContextParts parts, shell::AssetStore assets);

}  // namespace larchmoss
