// Calling back into a page: the script that hands a value to a callback the
// page registered with the bridge (call results, events, channel messages).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/core/json.hpp"

namespace shell {

// The page global that holds the bridge's page-side object.
inline constexpr std::string_view kPageInternals = "window.__SHELL_INTERNALS__";

// "window.__SHELL_INTERNALS__.runCallback(<id>, <value as JSON>)"
std::string callback_script(std::uint32_t callback_id, const Json& value);

}  // namespace shell
