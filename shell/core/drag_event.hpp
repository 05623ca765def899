// What the shell's drop target tells about files dragged over a web view:
// the four moments of a drag, in a form every back end produces alike, and
// their delivery to the pages that subscribed to the shell's drag events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/core/event_registry.hpp"

namespace shell {

struct DragEvent {
  enum class Kind { enter, over, drop, leave };
  Kind kind = Kind::enter;
  // The dragged files as local paths; filled for `enter` and `drop` only.
  std::vector<std::string> paths;
  // Physical pixels from the web view's top-left corner; zero for `leave`.
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const DragEvent&, const DragEvent&) = default;
};

// Emits the event as "shell://drag-enter", "-over", "-drop" or "-leave" to
// the window and web view labelled `label`: {paths, position: {x, y}} for an
// enter or a drop, {position} for a move, nothing for a leave.
void emit_drag_event(EventRegistry& events, std::string_view label, const DragEvent& event);

}  // namespace shell
