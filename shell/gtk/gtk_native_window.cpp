// Window facts and actions over GTK and GDK. GDK works in logical pixels;
// every length handed out is scaled to physical ones. The window manager
// draws the frame, so the client area is the GDK window itself and the
// frame extents give the outer rectangle.
#include "shell/gtk/gtk_native_window.hpp"

#include <array>
#include <utility>

#include "shell/gtk/gdk_monitors.hpp"

namespace shell::gtk {
namespace {

// The order matters: start_dragging takes the first held button, so the lowest-numbered one wins
// when several are held.
constexpr std::array<std::pair<GdkModifierType, guint>, 5> kButtons{{
    {GDK_BUTTON1_MASK, 1},
    {GDK_BUTTON2_MASK, 2},
    {GDK_BUTTON3_MASK, 3},
    {GDK_BUTTON4_MASK, 4},
    {GDK_BUTTON5_MASK, 5},
}};

// A window without a GDK window yet reports no state flags, so every flag check in is() reads
// false for it.
GdkWindowState state_of(GtkWindow* window) {
  GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window));
  return native == nullptr ? static_cast<GdkWindowState>(0) : gdk_window_get_state(native);
}

bool has(GdkWindowState state, GdkWindowState flag) { return (state & flag) != 0; }

// A theme whose name ends in "-dark", or the dark preference, makes it dark.
bool prefers_dark(GtkSettings* settings) {
  gboolean dark = FALSE;
  gchar* name = nullptr;
  // g_object_get hands back its own copy of the theme name, which must be freed whatever the
  // result.
  g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, "gtk-theme-name", &name, nullptr);
  // The suffix check is case-sensitive, so a name ending in "-Dark" does not count.
  const bool dark_name = name != nullptr && g_str_has_suffix(name, "-dark");
  g_free(name);
  return dark != FALSE || dark_name;
}

}  // namespace

// With no GDK window yet, the rectangle falls back to the position and size GTK keeps for the
// window, not the window manager's frame extents.
GdkRectangle GtkNativeWindow::frame() const {
  GdkRectangle rectangle{};
  if (GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window_))) {
    gdk_window_get_frame_extents(native, &rectangle);
  } else {
    gtk_window_get_position(window_, &rectangle.x, &rectangle.y);
    gtk_window_get_size(window_, &rectangle.width, &rectangle.height);
  }
  return rectangle;
}

PhysicalPosition GtkNativeWindow::inner_position() const {
  int x = 0;
  int y = 0;
  // gdk_window_get_origin gives the client area's origin in root-window coordinates.
  if (GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window_))) {
    gdk_window_get_origin(native, &x, &y);
  } else {
    gtk_window_get_position(window_, &x, &y);
  }
  // The scale is read from the widget on each call; for example, origin (100, 50) at scale 2 gives
  // (200, 100).
  return {physical(x, scale()), physical(y, scale())};
}

PhysicalPosition GtkNativeWindow::outer_position() const {
  const GdkRectangle outer = frame();
  return {physical(outer.x, scale()), physical(outer.y, scale())};
}

PhysicalSize GtkNativeWindow::inner_size() const {
  int width = 0;
  int height = 0;
  // The GDK window's own width and height are the client area, with no frame.
  if (GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window_))) {
    width = gdk_window_get_width(native);
    height = gdk_window_get_height(native);
  } else {
    gtk_window_get_size(window_, &width, &height);
  }
  return {static_cast<std::uint32_t>(physical(width, scale())), static_cast<std::uint32_t>(physical(height, scale()))};
}

PhysicalSize GtkNativeWindow::outer_size() const {
  const GdkRectangle outer = frame();
  return {static_cast<std::uint32_t>(physical(outer.width, scale())),
          static_cast<std::uint32_t>(physical(outer.height, scale()))};
}

double GtkNativeWindow::scale_factor() const { return static_cast<double>(scale()); }

// Fullscreen, minimized, maximized and always-on-top come from GDK state bits; the other states
// come from GTK window and widget properties, which hold even before the window is on screen.
bool GtkNativeWindow::is(WindowState state) const {
  const GdkWindowState native = state_of(window_);
  switch (state) {
    case WindowState::fullscreen:
      return has(native, GDK_WINDOW_STATE_FULLSCREEN);
    case WindowState::minimized:
      return has(native, GDK_WINDOW_STATE_ICONIFIED);
    case WindowState::maximized:
      return has(native, GDK_WINDOW_STATE_MAXIMIZED);
    case WindowState::focused:
      return gtk_window_is_active(window_) != FALSE;
    case WindowState::decorated:
      return gtk_window_get_decorated(window_) != FALSE;
    // GTK has one switch for resizing and maximizing; minimizing is always
    // offered to the window manager.
    case WindowState::resizable:
    case WindowState::maximizable:
      return gtk_window_get_resizable(window_) != FALSE;
    case WindowState::minimizable:
      return true;
    case WindowState::closable:
      return gtk_window_get_deletable(window_) != FALSE;
    case WindowState::visible:
      return gtk_widget_is_visible(GTK_WIDGET(window_)) != FALSE;
    case WindowState::enabled:
      return gtk_widget_is_sensitive(GTK_WIDGET(window_)) != FALSE;
    case WindowState::always_on_top:
      return has(native, GDK_WINDOW_STATE_ABOVE);
  }
  // Reached only for a value outside the enumerators handled above.
  return false;
}

std::string GtkNativeWindow::title() const {
  const char* title = gtk_window_get_title(window_);
  return title == nullptr ? std::string() : std::string(title);
}

// The settings used are those of the window's own screen, so the theme follows the window rather
// than a global default.
Theme GtkNativeWindow::theme() const {
  return prefers_dark(gtk_widget_get_settings(GTK_WIDGET(window_))) ? Theme::dark : Theme::light;
}

std::optional<Monitor> GtkNativeWindow::current_monitor() const {
  GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window_));
  if (native == nullptr) return std::nullopt;
  // GDK picks the monitor for the window; nothing when it returns none.
  GdkMonitor* monitor = gdk_display_get_monitor_at_window(gdk_window_get_display(native), native);
  if (monitor == nullptr) return std::nullopt;
  return monitor_of(monitor);
}

void GtkNativeWindow::minimize() { gtk_window_iconify(window_); }

void GtkNativeWindow::toggle_maximize() {
  // Before the window is on screen, is() reads not maximized, so the toggle always maximizes.
  if (is(WindowState::maximized)) {
    gtk_window_unmaximize(window_);
  } else {
    gtk_window_maximize(window_);
  }
}

// The pointer's position and button mask are read in root-window coordinates, because the move
// drag is started at those coordinates.
Status GtkNativeWindow::start_dragging() {
  GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window_));
  if (native == nullptr) return Error{"the window is not on screen"};
  GdkDisplay* display = gdk_window_get_display(native);
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  gint x = 0;
  gint y = 0;
  GdkModifierType mask{};
  gdk_window_get_device_position(gdk_screen_get_root_window(gdk_window_get_screen(native)), pointer, &x, &y, &mask);
  for (const auto& [held, button] : kButtons) {
    if ((mask & held) != 0) {
      // GDK_CURRENT_TIME stands in for an event time, since no triggering event is at hand here.
      gtk_window_begin_move_drag(window_, static_cast<gint>(button), x, y, GDK_CURRENT_TIME);
      return success();
    }
  }
  return Error{"no pointer button is held"};
}

// gtk_window_close asks the window to close as a click on its close button would, so delete-event
// handlers still run.
void GtkNativeWindow::close() { gtk_window_close(window_); }

}  // namespace shell::gtk
