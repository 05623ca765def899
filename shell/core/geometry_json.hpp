// Window geometry and monitors in the JSON forms the page API reads.
#pragma once

#include "shell/core/json.hpp"
#include "shell/core/window_host.hpp"

namespace shell {

Json to_json(const PhysicalPosition& position);  // {x, y}
Json to_json(const PhysicalSize& size);          // {width, height}
Json to_json(const PhysicalPoint& point);        // {x, y}
// {name, position, size, workArea: {position, size}, scaleFactor}
Json to_json(const Monitor& monitor);
Json to_json(const std::optional<Monitor>& monitor);  // null when absent

}  // namespace shell
