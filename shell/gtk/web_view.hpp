// The web view of one window: created with the window entry's web-view
// settings, inside a given profile, with the given page content, already
// loading the entry's address (packaged content from the internal origin).
#pragma once

#include <webkit2/webkit2.h>

#include "shell/core/result.hpp"
#include "shell/core/window_config.hpp"

namespace shell::gtk {

// The returned view is floating, ready to be added to its window.
Result<WebKitWebView*> create_web_view(const WindowConfig& window, WebKitWebContext* profile,
                                       WebKitUserContentManager* content);

}  // namespace shell::gtk
