// The shipped context with one fault: a default window icon 0 pixels wide.
// Everything else is valid, so the shell starts and fails only when it
// creates the window.
#include "config/app_config.hpp"
#include "config/permission_table.hpp"
#include "src/lib/context_assembly.hpp"
#include "src/lib/context_builder.hpp"

namespace larchmoss {

shell::Result<shell::AppContext> build_context(shell::AssetStore assets) {
  auto config = config::app_config();
  if (!config) return config.error();
  auto package = package_info();
  if (!package) return package.error();
  auto permissions = config::permission_table();
  if (!permissions) return permissions.error();
  auto context =
      assemble_context(std::move(config).value(), std::move(package).value(), std::move(permissions).value(), assets);
  context.defaultWindowIcon.width = 0;
  return context;
}

}  // namespace larchmoss
