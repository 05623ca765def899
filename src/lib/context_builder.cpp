// Builds the shipped application context from compiled-in constants, in this
// order: configuration record, package information, permission table.
#include "context_builder.hpp"

#include "config/app_config.hpp"
#include "config/permission_table.hpp"
#include "context_assembly.hpp"

namespace larchmoss {

shell::Result<shell::AppContext> build_context(shell::AssetStore assets) {
  auto config = config::app_config();
  if (!config) return config.error();
  auto package = package_info();
  if (!package) return package.error();
  auto permissions = config::permission_table();
  if (!permissions) return permissions.error();
  return assemble_context(std::move(config).value(), std::move(package).value(), std::move(permissions).value(),
                          std::move(assets));
}

}  // namespace larchmoss
