// The page API script list: the global page API first, then each module's own.
#pragma once

#include <span>
#include <string_view>

namespace larchmoss {

std::span<const std::string_view> page_api_scripts();

}  // namespace larchmoss
