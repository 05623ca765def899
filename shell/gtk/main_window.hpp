// A native top-level window built from a window entry, with its web view
// filling the client area.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string_view>

#include "shell/core/result.hpp"
#include "shell/core/rgba_image.hpp"
#include "shell/core/window_config.hpp"
#include "shell/gtk/web_profile.hpp"

namespace shell::gtk {

struct NativeWindow {
  GtkWindow* window = nullptr;
  WebKitWebView* webView = nullptr;
};

// Creates, fills and shows (when the entry says so) the window. `fallbackTitle`
// is used when the entry has no title of its own; `content` is what each
// document of its web view receives (page_content.hpp). On failure nothing is
// left behind on screen.
Result<NativeWindow> create_window(const WindowConfig& entry, const RgbaImageView& icon, std::string_view fallbackTitle,
                                   WebProfiles& profiles, WebKitUserContentManager* content);

}  // namespace shell::gtk
