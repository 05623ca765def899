// JSON forms of positions, sizes and monitors.
#include "shell/core/geometry_json.hpp"

namespace shell {

Json to_json(const PhysicalPosition& position) { return Json::object({{"x", position.x}, {"y", position.y}}); }

Json to_json(const PhysicalSize& size) { return Json::object({{"width", size.width}, {"height", size.height}}); }

Json to_json(const PhysicalPoint& point) { return Json::object({{"x", point.x}, {"y", point.y}}); }

// A monitor without a name still gets a "name" member holding null, so every monitor object has
// the same five keys; the work area reuses the position and size forms.
Json to_json(const Monitor& monitor) {
  return Json::object({
      {"name", monitor.name ? Json(*monitor.name) : Json()},
      {"position", to_json(monitor.position)},
      {"size", to_json(monitor.size)},
      {"workArea",
       Json::object({{"position", to_json(monitor.work_area.position)}, {"size", to_json(monitor.work_area.size)}})},
      {"scaleFactor", monitor.scale_factor},
  });
}

// An absent monitor answers JSON null, not an empty object.
Json to_json(const std::optional<Monitor>& monitor) { return monitor ? to_json(*monitor) : Json(); }

}  // namespace shell
