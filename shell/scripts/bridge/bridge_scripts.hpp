// The page scripts that carry the bridge, in the order a web view must
// inject them at document start, ahead of the page API scripts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell::scripts {

struct BridgeScriptOptions {
  std::string_view window_label;
  std::string_view webview_label;
  std::string_view path_separator;
  std::string_view path_delimiter;
  // From the security settings: freeze Object.prototype before the page runs.
  bool freeze_prototype = false;
};

// Shell marker and bridge object, window metadata, bridge core, pattern and
// dispatcher, transport, message channel, event support, path constants,
// drag regions and, when asked for, prototype freezing.
[[nodiscard]] std::vector<std::string> bridge_scripts(const BridgeScriptOptions& options);

}  // namespace shell::scripts
