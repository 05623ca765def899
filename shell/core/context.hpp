// The application context: everything the shell builds an application from.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app_config.hpp"
#include "asset_store.hpp"
#include "permissions.hpp"
#include "rgba_image.hpp"
#include "semver.hpp"

namespace shell {

struct PackageInfo {
  std::string name;
  SemVer version;
  std::string_view authors;
  std::string_view description;
  std::string_view packageName;
};

struct AppContext {
  AppConfig config;
  PackageInfo package;
  std::unique_ptr<AssetStore> assets;
  RgbaImageView defaultWindowIcon;
  std::optional<std::vector<std::uint8_t>> appIcon;
  PermissionTable permissions;
  // Page API scripts, injected in this order after the shell's own scripts.
  std::span<const std::string_view> pageApiScripts;
  IsolationPattern pattern = IsolationPattern::brownfield;
};

}  // namespace shell
