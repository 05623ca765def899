// The host looks every label up in the window registry, so that a window the
// user has closed is gone for the bridge at once.
#include "shell/gtk/gtk_window_host.hpp"

#include "shell/gtk/gdk_monitors.hpp"

namespace shell::gtk {
namespace {

// The view kept for `label`, made on first use and the same for as long as
// the window is, so that a command may hold it while it asks for others;
// nothing once the window is gone.
template <class View, class Make>
View* kept_view(std::map<std::string, std::unique_ptr<View>, std::less<>>& views, std::string_view label,
                const shell::gtk::NativeWindow* open, Make make) {
  const auto known = views.find(label);
  if (open == nullptr) {
    if (known != views.end()) views.erase(known);
    return nullptr;
  }
  if (known != views.end() && known->second->shows(*open)) return known->second.get();
  // First use, or a window opened again under the same label.
  auto view = make(*open);
  if (known != views.end()) {
    known->second = std::move(view);
    return known->second.get();
  }
  return views.emplace(std::string(label), std::move(view)).first->second.get();
}

}  // namespace

shell::NativeWindow* GtkWindowHost::window(std::string_view label) {
  return kept_view(window_views_, label, windows_.find(label),
                   [](const gtk::NativeWindow& open) { return std::make_unique<GtkNativeWindow>(open.window); });
}

shell::NativeWebview* GtkWindowHost::webview(std::string_view label) {
  return kept_view(webview_views_, label, windows_.find(label), [label](const gtk::NativeWindow& open) {
    return std::make_unique<GtkNativeWebview>(open.webView, std::string(label));
  });
}

std::optional<Monitor> GtkWindowHost::primary_monitor() const { return gtk::primary_monitor(); }

std::vector<Monitor> GtkWindowHost::available_monitors() const { return all_monitors(); }

std::optional<Monitor> GtkWindowHost::monitor_from_point(PhysicalPoint point) const { return monitor_at(point); }

PhysicalPoint GtkWindowHost::cursor_position() const {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return {};
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  double x = 0.0;
  double y = 0.0;
  GdkScreen* screen = nullptr;
  gdk_device_get_position_double(pointer, &screen, &x, &y);
  const int scale = gdk_window_get_scale_factor(gdk_screen_get_root_window(screen));
  return {x * scale, y * scale};
}

}  // namespace shell::gtk
