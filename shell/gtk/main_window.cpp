// Window creation from an entry. The requested size is the client area: it is
// handed to GTK as the default size of a window whose frame the window manager
// draws, so the frame comes on top of it. GTK scales logical sizes itself.
#include "shell/gtk/main_window.hpp"

#include <climits>
#include <cmath>
#include <string>

#include "shell/gtk/web_view.hpp"
#include "shell/gtk/window_icon.hpp"

namespace shell::gtk {
namespace {

int logical(double length) { return static_cast<int>(std::lround(length)); }

void apply_size_limits(GtkWindow* window, const WindowConfig& entry) {
  if (!entry.minWidth && !entry.minHeight && !entry.maxWidth && !entry.maxHeight) return;
  GdkGeometry geometry{};
  geometry.min_width = logical(entry.minWidth.value_or(0));
  geometry.min_height = logical(entry.minHeight.value_or(0));
  geometry.max_width = entry.maxWidth ? logical(*entry.maxWidth) : INT_MAX;
  geometry.max_height = entry.maxHeight ? logical(*entry.maxHeight) : INT_MAX;
  gtk_window_set_geometry_hints(window, nullptr, &geometry,
                                static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
}

void apply_placement(GtkWindow* window, const WindowConfig& entry) {
  if (entry.x && entry.y) {
    gtk_window_move(window, logical(*entry.x), logical(*entry.y));
  } else if (entry.center) {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  }
  // Otherwise the window manager places it, as it places any new window.
}

void apply_behaviour(GtkWindow* window, const WindowConfig& entry) {
  gtk_window_set_resizable(window, entry.resizable);
  gtk_window_set_deletable(window, entry.closable);
  gtk_window_set_decorated(window, entry.decorations);
  gtk_window_set_accept_focus(window, entry.focusable);
  gtk_window_set_focus_on_map(window, entry.focus && entry.focusable);
  gtk_window_set_keep_above(window, entry.alwaysOnTop);
  gtk_window_set_keep_below(window, entry.alwaysOnBottom);
  gtk_window_set_skip_taskbar_hint(window, entry.skipTaskbar);
  if (entry.visibleOnAllWorkspaces) gtk_window_stick(window);
  if (entry.maximized) gtk_window_maximize(window);
  if (entry.fullscreen) gtk_window_fullscreen(window);
}

}  // namespace

Result<NativeWindow> create_window(const WindowConfig& entry, const RgbaImageView& icon, std::string_view fallbackTitle,
                                   WebProfiles& profiles, WebKitUserContentManager* content) {
  // The icon is checked before anything is created, so a bad one leaves no
  // half-built window behind.
  auto pixbuf = pixbuf_from_rgba(icon);
  if (!pixbuf) return Error{"invalid window icon: " + pixbuf.error().message};

  auto view = create_web_view(entry, profiles.for_window(entry), content);
  if (!view) return view.error();

  auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window, entry.title ? entry.title->c_str() : std::string(fallbackTitle).c_str());
  gtk_window_set_icon(window, pixbuf.value().get());
  gtk_window_set_default_size(window, logical(entry.width), logical(entry.height));
  // A window that cannot be resized takes its size from what it holds.
  if (!entry.resizable)
    gtk_widget_set_size_request(GTK_WIDGET(view.value()), logical(entry.width), logical(entry.height));
  apply_size_limits(window, entry);
  apply_placement(window, entry);
  apply_behaviour(window, entry);

  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view.value()));
  gtk_widget_show(GTK_WIDGET(view.value()));
  if (entry.visible) gtk_window_present(window);
  return NativeWindow{.window = window, .webView = view.value()};
}

}  // namespace shell::gtk
