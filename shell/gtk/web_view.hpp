// The web view of one window: created with the window entry's web-view
// settings, inside a given profile, already loading the entry's address.
#pragma once

#include <webkit2/webkit2.h>

#include "shell/core/result.hpp"
#include "shell/core/window_config.hpp"

namespace shell::gtk {

// The returned view is floating, ready to be added to its window.
Result<WebKitWebView*> create_web_view(const WindowConfig& window, WebKitWebContext* profile);

}  // namespace shell::gtk
