// The page API arrives with the page API scripts; until then the list is empty
// and documents get only the bridge's own objects.
#include "page_api_scripts.hpp"

namespace larchmoss {

std::span<const std::string_view> page_api_scripts() { return {}; }

}  // namespace larchmoss
