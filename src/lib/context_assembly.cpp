// The members of the context that every variant shares.
#include "context_assembly.hpp"

#include "config/identity.hpp"
#include "icons/default_window_icon.hpp"
#include "page_api_scripts.hpp"

namespace larchmoss {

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

shell::AppContext assemble_context(shell::AppConfig config, shell::PackageInfo package,
                                   shell::PermissionTable permissions, shell::AssetStore assets) {
  return shell::AppContext{
      .config = std::move(config),
      .package = std::move(package),
      .assets = std::make_unique<shell::AssetStore>(assets),
      .defaultWindowIcon = icons::default_window_icon(),
      .appIcon = std::nullopt,
      .permissions = std::move(permissions),
      .pageApiScripts = page_api_scripts(),
      .pattern = shell::IsolationPattern::brownfield,
  };
}

}  // namespace larchmoss
