// The page API script list: the global page API first, then the link opener's
// addition to it, which looks for the page global the first one creates.
#include "page_api_scripts.hpp"

#include <array>

#include "modules/opener/opener_scripts.hpp"
#include "shell/scripts/global_page_api.hpp"

namespace larchmoss {

std::span<const std::string_view> page_api_scripts() {
  static const std::array<std::string_view, 2> scripts{shell::scripts::global_page_api(), opener::page_api_script()};
  return scripts;
}

}  // namespace larchmoss
