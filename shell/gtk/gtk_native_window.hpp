// A GTK top-level window as the bridge's window commands see it.
#pragma once

#include <gtk/gtk.h>

#include "shell/core/window_host.hpp"
#include "shell/gtk/main_window.hpp"

namespace shell::gtk {

class GtkNativeWindow final : public shell::NativeWindow {
 public:
  explicit GtkNativeWindow(GtkWindow* window) : window_(window) {}
  [[nodiscard]] bool shows(const gtk::NativeWindow& open) const { return open.window == window_; }

  [[nodiscard]] PhysicalPosition inner_position() const override;
  [[nodiscard]] PhysicalPosition outer_position() const override;
  [[nodiscard]] PhysicalSize inner_size() const override;
  [[nodiscard]] PhysicalSize outer_size() const override;
  [[nodiscard]] double scale_factor() const override;
  [[nodiscard]] bool is(WindowState state) const override;
  [[nodiscard]] std::string title() const override;
  [[nodiscard]] Theme theme() const override;
  [[nodiscard]] std::optional<Monitor> current_monitor() const override;

  void minimize() override;
  void toggle_maximize() override;
  Status start_dragging() override;
  void close() override;

 private:
  [[nodiscard]] int scale() const { return gtk_widget_get_scale_factor(GTK_WIDGET(window_)); }
  // The window's frame as the window manager draws it, in logical pixels.
  [[nodiscard]] GdkRectangle frame() const;

  GtkWindow* window_;
};

}  // namespace shell::gtk
