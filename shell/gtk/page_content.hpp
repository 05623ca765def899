// What every document of a web view receives before its own scripts run, in
// every frame: the shell's bridge scripts, the registered modules' scripts
// and, when the configuration asks for it, the page API script list.
#pragma once

#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/context.hpp"
#include "shell/core/module.hpp"
#include "shell/gtk/gobject_ptr.hpp"

namespace shell::gtk {

// The name of the message channel's handler ("window.webkit.messageHandlers.ipc").
inline constexpr const char* kChannelName = "ipc";

// The document-start scripts of the web view `webview_label` in the window
// `window_label`, in the order they must run.
std::vector<std::string> document_start_scripts(std::string_view window_label, std::string_view webview_label,
                                                const AppContext& context,
                                                const std::vector<std::unique_ptr<Module>>& modules);

// A content manager of its own for one web view: the scripts, injected at
// document start in all frames, and the message channel's handler. The engine
// runs user scripts anew in each document, so a reload rebuilds everything.
GObjectPtr<WebKitUserContentManager> page_content(const std::vector<std::string>& scripts);

}  // namespace shell::gtk
