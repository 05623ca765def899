// One window description: what the shell needs to create a window and its web view.
// Member names follow the keys pages and descriptions use; defaults are the shell's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "url.hpp"

namespace shell {

// Where a web view's page comes from: an external address, or a path inside
// the application's packaged content.
struct ExternalUrl {
  // Already parsed, so an external page address is held by its parts and compared as Url compares.
  Url url;
  friend bool operator==(const ExternalUrl&, const ExternalUrl&) = default;
};
// A path within the packaged content, kept as plain text.
struct AppPath {
  std::string path;
  friend bool operator==(const AppPath&, const AppPath&) = default;
};
using WebviewUrl = std::variant<ExternalUrl, AppPath>;

// Both dimensions default to 0. PreventOverflow holds either a plain bool or such a margin.
struct OverflowMargin {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  friend bool operator==(const OverflowMargin&, const OverflowMargin&) = default;
};
using PreventOverflow = std::variant<bool, OverflowMargin>;

// The window module reports these two values to pages as "dark" and "light".
enum class Theme { light, dark };
enum class TitleBarStyle { visible, transparent, overlay };
enum class BackgroundThrottling { disabled, suspend, throttle };
enum class ScrollBarStyle { default_style, fluent_overlay };

// All four channels default to 0, alpha included.
struct Color {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

struct WindowEffects {
  std::vector<std::string> effects;
  std::optional<std::string> state;
  std::optional<double> radius;
  std::optional<Color> color;
  friend bool operator==(const WindowEffects&, const WindowEffects&) = default;
};

// A default-constructed description is an 800 by 600 window with an empty label that loads the
// packaged "index.html".
struct WindowConfig {
  // identity and address
  std::string label;
  WebviewUrl url = AppPath{"index.html"};
  std::optional<std::string> title;  // absent: the shell's generic application title
  // Entries with create false are skipped when the configured windows are opened at start-up.
  bool create = true;
  std::optional<std::string> parent;
  std::optional<std::string> windowClassname;

  // geometry, logical pixels
  double width = 800.0;
  // Width and height always have values; position, minimum and maximum sizes are optional and stay
  // unset unless given.
  double height = 600.0;
  // When x or y is absent, no position is requested for the window.
  std::optional<double> x, y;
  bool center = false;
  std::optional<double> minWidth, minHeight, maxWidth, maxHeight;
  std::optional<PreventOverflow> preventOverflow;

  // window behaviour
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool decorations = true;
  bool shadow = true;
  bool visible = true;
  bool focus = true;
  bool focusable = true;
  bool maximized = false;
  bool fullscreen = false;
  bool transparent = false;
  bool alwaysOnTop = false;
  bool alwaysOnBottom = false;
  bool skipTaskbar = false;
  bool contentProtected = false;
  bool visibleOnAllWorkspaces = false;
  std::optional<Theme> theme;
  std::optional<Color> backgroundColor;
  std::optional<WindowEffects> windowEffects;
  TitleBarStyle titleBarStyle = TitleBarStyle::visible;
  bool hiddenTitle = false;
  // Two coordinates, kept as an optional fixed pair.
  std::optional<std::array<double, 2>> trafficLightPosition;
  std::optional<std::string> tabbingIdentifier;
  bool acceptFirstMouse = false;

  // web-view behaviour
  bool dragDropEnabled = true;
  bool zoomHotkeysEnabled = false;
  // Optional, so an unset value can be told apart from an explicit true or false.
  std::optional<bool> devtools;
  bool incognito = false;
  std::optional<std::string> userAgent;
  std::optional<std::string> additionalBrowserArgs;
  // Held as a parsed Url, like the external page address.
  std::optional<Url> proxyUrl;
  std::optional<std::string> dataDirectory;
  // Exactly sixteen bytes when present.
  std::optional<std::array<std::uint8_t, 16>> dataStoreIdentifier;
  std::optional<BackgroundThrottling> backgroundThrottling;
  bool javascriptDisabled = false;
  bool browserExtensionsEnabled = false;
  bool useHttpsScheme = false;
  ScrollBarStyle scrollBarStyle = ScrollBarStyle::default_style;
  bool allowLinkPreview = true;
  bool disableInputAccessoryView = false;

  // Compares every member, including the variants and optionals, so two descriptions are equal
  // only when all their settings match.
  friend bool operator==(const WindowConfig&, const WindowConfig&) = default;
};

}  // namespace shell
