// What the transports of the page bridge share: the bridge, and the way from
// a web view that sent a call to the labels the call is judged by.
#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

#include "shell/core/bridge.hpp"
#include "shell/gtk/window_registry.hpp"

namespace shell::gtk {

struct BridgeEndpoint {
  Bridge& bridge;
  const WindowRegistry& windows;

  // The labels of the window holding the web view and of the web view itself
  // (each window holds one web view, labelled as the window); nothing for a
  // web view the shell does not know, such as one of the inspector.
  [[nodiscard]] const std::string* label_of(WebKitWebView* view) const { return windows.label_of(view); }
};

}  // namespace shell::gtk
