// The compiled-in settings of a whole application, in six groups.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "window_config.hpp"

namespace shell {

struct Identity {
  std::optional<std::string> productName;
  std::optional<std::string> version;
  std::string identifier;
};

struct TrayIconConfig {
  std::string id;
  std::string iconPath;
};

struct AppSettings {
  std::vector<WindowConfig> windows;
  std::optional<TrayIconConfig> trayIcon;
  bool withGlobalPageApi = false;
};

struct LocalFileProtocol {
  bool enable = false;
  std::vector<std::string> scope;
};

// How page calls reach the bridge. Only the plain pattern is built; the page
// sees it under the name "brownfield".
enum class IsolationPattern { brownfield };

struct SecuritySettings {
  std::optional<std::string> contentSecurityPolicy;
  std::optional<std::string> developmentContentSecurityPolicy;
  std::optional<std::map<std::string, std::string>> responseHeaders;
  std::vector<std::string> capabilities;
  LocalFileProtocol localFileProtocol;
  IsolationPattern pattern = IsolationPattern::brownfield;
  bool freezePrototype = false;
};

struct BuildSettings {
  std::optional<Url> developmentUrl;
  std::optional<WebviewUrl> packagedFrontend;
};

struct PackagingSettings {
  std::vector<std::string> icon;
  std::optional<std::string> publisher;
  std::optional<std::string> shortDescription;
  std::optional<std::string> longDescription;
  std::optional<std::string> fixedRuntimePath;  // absent: the system's installed web view runtime
};

struct AppConfig {
  Identity identity;
  AppSettings app;
  SecuritySettings security;
  BuildSettings build;
  PackagingSettings packaging;
  std::map<std::string, std::string> moduleSettings;  // by module name, as JSON text
};

}  // namespace shell
