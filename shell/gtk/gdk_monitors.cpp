// GDK gives monitor geometry in logical pixels; the page is told physical
// ones, so every rectangle is multiplied by the monitor's own scale factor.
#include "shell/gtk/gdk_monitors.hpp"

#include <cmath>

namespace shell::gtk {
namespace {

// Each of x, y, width and height is scaled and rounded on its own; for example, logical {10, 20,
// 1280, 720} at scale 2 gives position (20, 40) and size 2560 by 1440.
MonitorArea physical_area(const GdkRectangle& logical, int scale) {
  return {.position = {physical(logical.x, scale), physical(logical.y, scale)},
          .size = {static_cast<std::uint32_t>(physical(logical.width, scale)),
                   static_cast<std::uint32_t>(physical(logical.height, scale))}};
}

// The area is half-open, so a point on the right or bottom edge falls to the neighbouring monitor:
// a monitor at x 0 and width 1920 holds x 1919.5 but not 1920.
bool holds(const Monitor& monitor, PhysicalPoint point) {
  const double left = monitor.position.x;
  const double top = monitor.position.y;
  return point.x >= left && point.y >= top && point.x < left + monitor.size.width &&
         point.y < top + monitor.size.height;
}

}  // namespace

// std::lround rounds halves away from zero, so 10.5 at scale 1 gives 11 and -0.5 gives -1.
std::int32_t physical(double logical, int scale) { return static_cast<std::int32_t>(std::lround(logical * scale)); }

// Position and size come from the full geometry, the work area from GDK's work area, and both use
// this monitor's own scale; a monitor with no model gets no name.
Monitor monitor_of(GdkMonitor* monitor) {
  const int scale = gdk_monitor_get_scale_factor(monitor);
  GdkRectangle geometry{};
  GdkRectangle work{};
  gdk_monitor_get_geometry(monitor, &geometry);
  gdk_monitor_get_workarea(monitor, &work);
  const MonitorArea whole = physical_area(geometry, scale);
  const char* model = gdk_monitor_get_model(monitor);
  return {.name = model == nullptr ? std::nullopt : std::optional<std::string>(model),
          .position = whole.position,
          .size = whole.size,
          .work_area = physical_area(work, scale),
          .scale_factor = static_cast<double>(scale)};
}

// The list is empty when there is no default display, and it follows GDK's monitor index order.
std::vector<Monitor> all_monitors() {
  GdkDisplay* display = gdk_display_get_default();
  std::vector<Monitor> monitors;
  if (display == nullptr) return monitors;
  const int count = gdk_display_get_n_monitors(display);
  for (int at = 0; at < count; ++at) monitors.push_back(monitor_of(gdk_display_get_monitor(display, at)));
  return monitors;
}

// There is nothing both without a display and when GDK names no primary monitor.
std::optional<Monitor> primary_monitor() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* primary = display == nullptr ? nullptr : gdk_display_get_primary_monitor(display);
  if (primary == nullptr) return std::nullopt;
  return monitor_of(primary);
}

// The monitors are queried afresh on each call; if areas overlap, the first in index order wins.
std::optional<Monitor> monitor_at(PhysicalPoint point) {
  for (const Monitor& monitor : all_monitors()) {
    if (holds(monitor, point)) return monitor;
  }
  return std::nullopt;
}

}  // namespace shell::gtk
