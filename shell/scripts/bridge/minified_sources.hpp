// The bridge's page scripts as minified at build time, one function per
// source file of this folder. Two of them still hold a placeholder that
// bridge_scripts() fills in for the web view at hand.
#pragma once

#include <string_view>

namespace shell::scripts::minified {

std::string_view shell_marker();
std::string_view window_metadata();  // holds __SHELL_WINDOW_LABELS__
std::string_view bridge_core();
std::string_view dispatcher();
std::string_view ipc_transport();
std::string_view message_channel();
std::string_view event_support();
std::string_view path_constants();  // holds __SHELL_PATH_CONSTANTS__
std::string_view drag_regions();
std::string_view freeze_prototype();

}  // namespace shell::scripts::minified
