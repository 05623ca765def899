// The round-trip loop every bridge benchmark page runs, minified.
#pragma once

#include <string_view>

namespace bench {

std::string_view round_trip_loop_script();

}  // namespace bench
