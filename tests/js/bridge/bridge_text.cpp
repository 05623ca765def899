// Prints what the native side would hand a page: the bridge scripts for
// given labels and path constants (as a JSON array), or the script that
// runs a page callback with a JSON value. Lets the page-script tests run
// exactly the text the shell evaluates.
//
//   bridge_text scripts <window> <webview> <sep> <delimiter> <freeze: 0|1>
//   bridge_text callback <id> <JSON value>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/json.hpp"
#include "shell/core/json_parse.hpp"
#include "shell/core/json_write.hpp"
#include "shell/core/page_callback.hpp"
#include "shell/scripts/bridge/bridge_scripts.hpp"

namespace {

std::string scripts_as_json(const std::vector<std::string>& scripts) {
  shell::JsonArray texts(scripts.begin(), scripts.end());
  return shell::write_json(shell::Json(std::move(texts)));
}

std::string render(const std::vector<std::string>& args) {
  const auto& what = args.at(0);
  if (what == "scripts") {
    return scripts_as_json(shell::scripts::bridge_scripts({.window_label = args.at(1),
                                                           .webview_label = args.at(2),
                                                           .path_separator = args.at(3),
                                                           .path_delimiter = args.at(4),
                                                           .freeze_prototype = args.at(5) == "1"}));
  }
  if (what == "callback") {
    auto value = shell::parse_json(args.at(2));
    if (!value) {
      throw std::invalid_argument(value.error().message);
    }
    return shell::callback_script(static_cast<std::uint32_t>(std::stoul(args.at(1))), value.value());
  }
  throw std::invalid_argument("unknown rendering: " + what);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::cout << render(std::vector<std::string>(argv + 1, argv + argc));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "bridge_text: " << error.what() << '\n';
    return 2;
  }
}
