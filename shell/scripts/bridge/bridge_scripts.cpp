// Assembles the bridge's page scripts for one web view: the minified
// scripts in their fixed order, with the web view's labels and the
// platform's path constants filled in as JSON object literals.
#include "shell/scripts/bridge/bridge_scripts.hpp"

#include <stdexcept>

#include "shell/core/json.hpp"
#include "shell/core/json_write.hpp"
#include "shell/scripts/bridge/minified_sources.hpp"

namespace shell::scripts {
namespace {

// The minifier keeps free global names as they are, so each placeholder is
// found verbatim, exactly once, in its minified script. The JSON writer's
// text is safe to evaluate as a script expression, whatever the labels hold.
std::string fill_placeholder(std::string_view script, std::string_view placeholder, const Json& value) {
  const auto at = script.find(placeholder);
  if (at == std::string_view::npos) {
    throw std::logic_error("page script lacks its placeholder");
  }
  std::string filled(script.substr(0, at));
  filled += write_json(value);
  filled += script.substr(at + placeholder.size());
  return filled;
}

}  // namespace

std::vector<std::string> bridge_scripts(const BridgeScriptOptions& options) {
  std::vector<std::string> scripts{
      std::string(minified::shell_marker()),
      fill_placeholder(minified::window_metadata(), "__SHELL_WINDOW_LABELS__",
                       Json::object({{"window", options.window_label}, {"webview", options.webview_label}})),
      std::string(minified::bridge_core()),
      std::string(minified::dispatcher()),
      std::string(minified::ipc_transport()),
      std::string(minified::message_channel()),
      std::string(minified::event_support()),
      fill_placeholder(minified::path_constants(), "__SHELL_PATH_CONSTANTS__",
                       Json::object({{"sep", options.path_separator}, {"delimiter", options.path_delimiter}})),
      std::string(minified::drag_regions()),
  };
  if (options.freeze_prototype) {
    scripts.emplace_back(minified::freeze_prototype());
  }
  return scripts;
}

}  // namespace shell::scripts
