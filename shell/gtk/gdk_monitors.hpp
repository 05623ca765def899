// Monitors as GDK knows them, in physical pixels, and the conversions between
// GDK's logical coordinates and physical ones.
#pragma once

#include <gdk/gdk.h>

#include <optional>
#include <vector>

#include "shell/core/window_host.hpp"

namespace shell::gtk {

Monitor monitor_of(GdkMonitor* monitor);
std::vector<Monitor> all_monitors();
std::optional<Monitor> primary_monitor();
// The monitor whose area holds the physical point; nothing when none does.
std::optional<Monitor> monitor_at(PhysicalPoint point);

// A logical length or coordinate of GDK times the scale, rounded.
std::int32_t physical(double logical, int scale);

}  // namespace shell::gtk
