// Document-start scripts for one web view, and the content manager that
// carries them.
#include "shell/gtk/page_content.hpp"

#include "shell/scripts/bridge/bridge_scripts.hpp"

namespace shell::gtk {
namespace {

// The path module's separator and list delimiter on this platform.
constexpr std::string_view kPathSeparator = "/";
constexpr std::string_view kPathDelimiter = ":";

}  // namespace

std::vector<std::string> document_start_scripts(std::string_view window_label, std::string_view webview_label,
                                                const AppContext& context,
                                                const std::vector<std::unique_ptr<Module>>& modules) {
  // The bridge scripts lead the list; each module's page scripts follow in the modules' order, and
  // the page API scripts, when enabled, come last.
  std::vector<std::string> scripts = scripts::bridge_scripts({
      .window_label = window_label,
      .webview_label = webview_label,
      .path_separator = kPathSeparator,
      .path_delimiter = kPathDelimiter,
      .freeze_prototype = context.config.security.freezePrototype,
  });
  for (const auto& module : modules) {
    for (const std::string_view script : module->page_scripts()) scripts.emplace_back(script);
  }
  // Without withGlobalPageApi the page API scripts are left out entirely.
  if (context.config.app.withGlobalPageApi) {
    for (const std::string_view script : context.pageApiScripts) scripts.emplace_back(script);
  }
  return scripts;
}

GObjectPtr<WebKitUserContentManager> page_content(const std::vector<std::string>& scripts) {
  GObjectPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  for (const auto& source : scripts) {
    // Each source becomes a user script for every frame, run at document start; with no allow or
    // block lists it applies to every URL.
    auto* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content.get(), script);
    // Once added, the manager holds the script, so the reference from its creation is dropped
    // here.
    webkit_user_script_unref(script);
  }
  // Registering under kChannelName is what gives pages window.webkit.messageHandlers.ipc, and is
  // the detail that tie_to_bridge's "script-message-received::" signal listens on.
  webkit_user_content_manager_register_script_message_handler(content.get(), kChannelName);
  return content;
}

}  // namespace shell::gtk
