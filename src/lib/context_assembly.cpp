// The members of the context that every variant shares.
#include "context_assembly.hpp"

#include "config/app_config.hpp"
#include "config/identity.hpp"
#include "config/permission_table.hpp"
#include "icons/default_window_icon.hpp"
#include "page_api_scripts.hpp"

namespace larchmoss {
namespace {

// Parses the compiled-in version text and returns its error unchanged when it does not parse, so a
// broken version string stops shipped_parts before the permission table is built; the other
// package fields are copied from compiled-in constants.
shell::Result<shell::PackageInfo> package_info() {
  auto version = shell::parse_semver(config::kVersion);
  if (!version) return version.error();
  return shell::PackageInfo{
      .name = std::string(config::kProductName),
      .version = std::move(version).value(),
      .authors = config::kAuthors,
      .description = config::kDescription,
      .packageName = config::kPackageName,
  };
}

}  // namespace

// Each step returns the first error it meets and skips the rest, so a configuration record that
// fails to parse hides any fault in the version or the permission table.
shell::Result<ContextParts> shipped_parts() {
  auto config = config::app_config();
  if (!config) return config.error();
  auto package = package_info();
  if (!package) return package.error();
  auto permissions = config::permission_table();
  if (!permissions) return permissions.error();
  return ContextParts{
      .config = std::move(config).value(),
      .package = std::move(package).value(),
      .permissions = std::move(permissions).value(),
  };
}

// Cannot fail: it only places the asset store on the heap and adds fixed members, leaving the
// application icon empty and the pattern set to brownfield.
shell::AppContext assemble_context(ContextParts parts, shell::AssetStore assets) {
  return shell::AppContext{
      .config = std::move(parts.config),
      .package = std::move(parts.package),
      .assets = std::make_unique<shell::AssetStore>(assets),
      .defaultWindowIcon = icons::default_window_icon(),
      .appIcon = std::nullopt,
      .permissions = std::move(parts.permissions),
      .pageApiScripts = page_api_scripts(),
      .pattern = shell::IsolationPattern::brownfield,
  };
}

}  // namespace larchmoss
