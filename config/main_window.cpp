// The main window: every field the program chose is set here; the rest keep
// the shell's defaults, listed so a reviewer can see them.
#include "config/app_config.hpp"
#include "config/vault_url.hpp"

namespace larchmoss::config {

// Returns the parse error of kVaultUrl unchanged; otherwise a window labelled "main" loading that
// address as an external URL. The grant in main_window_grant lists windows {"main"}, so renaming
// this label leaves the window without any granted permission.
shell::Result<shell::WindowConfig> main_window() {
  // app_config parses the same constant for the development URL, so both fail or succeed together.
  auto url = shell::parse_url(kVaultUrl);
  if (!url) return url.error();
  // Designated initializers must keep the declaration order of WindowConfig, so new fields go in
  // their declared place. The window opens at 1280 x 800 logical pixels, resizable, with no
  // position, so placement is left to the shell.
  return shell::WindowConfig{
      // identity and address
      .label = "main",
      .url = shell::ExternalUrl{std::move(url).value()},
      .title = "",
      .create = true,
      .parent = std::nullopt,
      .windowClassname = std::nullopt,
      // geometry, logical pixels of the client area
      .width = 1280.0,
      .height = 800.0,
      .x = std::nullopt,
      .y = std::nullopt,
      .center = false,
      .minWidth = std::nullopt,
      .minHeight = std::nullopt,
      .maxWidth = std::nullopt,
      .maxHeight = std::nullopt,
      .preventOverflow = std::nullopt,
      // window behaviour
      .resizable = true,
      .maximizable = true,
      .minimizable = true,
      .closable = true,
      .decorations = true,
      .shadow = true,
      .visible = true,
      .focus = true,
      .focusable = true,
      .maximized = false,
      .fullscreen = false,
      .transparent = false,
      .alwaysOnTop = false,
      .alwaysOnBottom = false,
      .skipTaskbar = false,
      .contentProtected = false,
      .visibleOnAllWorkspaces = false,
      .theme = std::nullopt,
      .backgroundColor = std::nullopt,
      .windowEffects = std::nullopt,
      .titleBarStyle = shell::TitleBarStyle::visible,
      .hiddenTitle = false,
      .trafficLightPosition = std::nullopt,
      .tabbingIdentifier = std::nullopt,
      .acceptFirstMouse = false,
      // web-view behaviour
      .dragDropEnabled = true,
      .zoomHotkeysEnabled = false,
      .devtools = std::nullopt,
      .incognito = false,
      .userAgent = std::nullopt,
      .additionalBrowserArgs = std::nullopt,
      .proxyUrl = std::nullopt,
      .dataDirectory = std::nullopt,
      .dataStoreIdentifier = std::nullopt,
      .backgroundThrottling = std::nullopt,
      .javascriptDisabled = false,
      .browserExtensionsEnabled = false,
      .useHttpsScheme = false,
      .scrollBarStyle = shell::ScrollBarStyle::default_style,
      .allowLinkPreview = true,
      .disableInputAccessoryView = false,
  };
}

}  // namespace larchmoss::config
