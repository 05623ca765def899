// The shell's drag events as pages receive them.
#include "shell/core/drag_event.hpp"

namespace shell {
namespace {

Json position_of(const DragEvent& event) { return Json::object({{"x", event.x}, {"y", event.y}}); }

Json paths_of(const DragEvent& event) {
  JsonArray paths;
  paths.reserve(event.paths.size());
  for (const auto& path : event.paths) paths.emplace_back(path);
  return paths;
}

}  // namespace

void emit_drag_event(EventRegistry& events, std::string_view label, const DragEvent& event) {
  // A drop on the window is as much the window's as its web view's: both
  // kinds of listener with that label hear it.
  const EventTarget target{EventTarget::Kind::any_label, std::string(label)};
  switch (event.kind) {
    case DragEvent::Kind::enter:
      events.emit("shell://drag-enter", target,
                  Json::object({{"paths", paths_of(event)}, {"position", position_of(event)}}));
      return;
    case DragEvent::Kind::over:
      events.emit("shell://drag-over", target, Json::object({{"position", position_of(event)}}));
      return;
    case DragEvent::Kind::drop:
      events.emit("shell://drag-drop", target,
                  Json::object({{"paths", paths_of(event)}, {"position", position_of(event)}}));
      return;
    case DragEvent::Kind::leave:
      events.emit("shell://drag-leave", target, Json());
      return;
  }
}

}  // namespace shell
