// The shell as the drop target of a web view: drags that carry files are
// answered here and never reach the engine, so a dropped file can neither
// navigate the view nor reach the page's own drop handling. What the drag
// does is told to a handler as the four drag events.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>

#include "shell/core/drag_event.hpp"

namespace shell::gtk {

using DragHandler = std::function<void(const DragEvent&)>;

// Takes over file drags on `view` for as long as the view lives; `handler` is
// called on the event-loop thread. Drags that offer no files (text or links
// dragged inside the page) stay with the engine.
void attach_drop_target(WebKitWebView* view, DragHandler handler);

}  // namespace shell::gtk
