// The global page API script, minified: builds the page API object and
// publishes it as the shell's page global.
#pragma once

#include <string_view>

namespace shell::scripts {

std::string_view global_page_api();

}  // namespace shell::scripts
