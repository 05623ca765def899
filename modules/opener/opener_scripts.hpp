// The link opener's page scripts, minified: its addition to the page API and
// the link-click script that takes over links meant to open outside.
#pragma once

#include <string_view>

namespace opener {

std::string_view page_api_script();
std::string_view link_click_script();

}  // namespace opener
