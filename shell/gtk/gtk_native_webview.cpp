// Web view geometry comes from its GTK allocation within the window, scaled
// to physical pixels; scripts run through the engine without waiting.
#include "shell/gtk/gtk_native_webview.hpp"

#include "shell/gtk/gdk_monitors.hpp"

namespace shell::gtk {
namespace {

GtkAllocation allocation_of(WebKitWebView* view) {
  GtkAllocation allocation{};
  gtk_widget_get_allocation(GTK_WIDGET(view), &allocation);
  return allocation;
}

}  // namespace

PhysicalPosition GtkNativeWebview::position() const {
  const GtkAllocation at = allocation_of(view_);
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(view_));
  return {physical(at.x, scale), physical(at.y, scale)};
}

PhysicalSize GtkNativeWebview::size() const {
  const GtkAllocation at = allocation_of(view_);
  const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(view_));
  return {static_cast<std::uint32_t>(physical(at.width, scale)),
          static_cast<std::uint32_t>(physical(at.height, scale))};
}

// The inspector has a web view of its own exactly while it is open.
void GtkNativeWebview::toggle_devtools() {
  WebKitWebInspector* inspector = webkit_web_view_get_inspector(view_);
  if (webkit_web_inspector_get_web_view(inspector) != nullptr) {
    webkit_web_inspector_close(inspector);
  } else {
    webkit_web_inspector_show(inspector);
  }
}

void GtkNativeWebview::evaluate_script(std::string_view script) {
  webkit_web_view_evaluate_javascript(view_, script.data(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

}  // namespace shell::gtk
