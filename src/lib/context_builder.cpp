// Builds every member of the application context from compiled-in constants.
#include "context_builder.hpp"

#include "config/app_config.hpp"
#include "config/identity.hpp"
#include "config/permission_table.hpp"
#include "icons/default_window_icon.hpp"
#include "page_api_scripts.hpp"

namespace larchmoss {

shell::Result<shell::AppContext> build_context(shell::AssetStore assets) {
  auto config = config::app_config();
  if (!config) return config.error();

  auto version = shell::parse_semver(config::kVersion);
  if (!version) return version.error();
  shell::PackageInfo package{
      .name = std::string(config::kProductName),
      .version = std::move(version).value(),
      .authors = config::kAuthors,
      .description = config::kDescription,
      .packageName = config::kPackageName,
  };

  auto permissions = config::permission_table();
  if (!permissions) return permissions.error();

  return shell::AppContext{
      .config = std::move(config).value(),
      .package = std::move(package),
      .assets = std::make_unique<shell::AssetStore>(assets),
      .defaultWindowIcon = icons::default_window_icon(),
      .appIcon = std::nullopt,
      .permissions = std::move(permissions).value(),
      .pageApiScripts = page_api_scripts(),
      .pattern = shell::IsolationPattern::brownfield,
  };
}

}  // namespace larchmoss
