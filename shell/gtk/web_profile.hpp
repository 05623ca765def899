// Web profiles: the engine context that holds a web view's cookies, web
// storage and cache. Windows that keep their data in the same folder share one.
#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "shell/core/window_config.hpp"
#include "shell/gtk/gobject_ptr.hpp"

namespace shell::gtk {

class WebProfiles {
 public:
  // `identifier` names the data folder of windows that name none. `prepare`
  // is given each context once, before any web view uses it (the shell's
  // own URI schemes go there).
  WebProfiles(std::string_view identifier, std::function<void(WebKitWebContext*)> prepare);

  // The context for a window's web view: an ephemeral one for incognito
  // windows, otherwise the persistent profile of the window's data folder.
  // The reference stays owned here.
  WebKitWebContext* for_window(const WindowConfig& window);

 private:
  WebKitWebContext* persistent(const std::filesystem::path& folder);
  WebKitWebContext* engine_default();

  std::function<void(WebKitWebContext*)> prepare_;
  bool defaultPrepared_ = false;

  std::optional<std::filesystem::path> defaultFolder_;
  std::map<std::filesystem::path, GObjectPtr<WebKitWebContext>> persistent_;
  std::vector<GObjectPtr<WebKitWebContext>> ephemeral_;
};

}  // namespace shell::gtk
