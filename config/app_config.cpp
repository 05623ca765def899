// The configuration record: identity, settings, security, build, packaging and
// module settings. Values the program chose are commented; the rest are defaults.
#include "config/app_config.hpp"

#include "config/identity.hpp"
#include "config/vault_url.hpp"

namespace larchmoss::config {

shell::Result<shell::AppConfig> app_config() {
  auto window = main_window();
  if (!window) return window.error();
  auto development_url = shell::parse_url(kVaultUrl);
  if (!development_url) return development_url.error();

  return shell::AppConfig{
      .identity =
          {
              .productName = std::string(kProductName),  // chosen
              .version = std::string(kVersion),          // chosen
              .identifier = std::string(kIdentifier),    // chosen
          },
      .app =
          {
              .windows = {std::move(window).value()},  // chosen: the main window
              .trayIcon = std::nullopt,
              .withGlobalPageApi = true,  // chosen
          },
      .security =
          {
              .contentSecurityPolicy = std::nullopt,
              .developmentContentSecurityPolicy = std::nullopt,
              .responseHeaders = std::nullopt,
              .capabilities = {},
              .localFileProtocol = {.enable = false, .scope = {}},
              .pattern = shell::IsolationPattern::brownfield,
              .freezePrototype = false,
          },
      .build =
          {
              .developmentUrl = std::move(development_url).value(),  // chosen: the vault origin
              .packagedFrontend = std::nullopt,
          },
      .packaging =
          {
              // chosen
              .icon = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png", "icons/icon.ico"},
              .publisher = std::nullopt,
              .shortDescription = std::nullopt,
              .longDescription = std::nullopt,
              .fixedRuntimePath = std::nullopt,
          },
      .moduleSettings = {},
  };
}

}  // namespace larchmoss::config
