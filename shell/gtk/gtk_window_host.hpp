// The open windows and web views, the monitors and the pointer, as the
// bridge's commands ask for them on this back end.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/core/window_host.hpp"
#include "shell/gtk/gtk_native_webview.hpp"
#include "shell/gtk/gtk_native_window.hpp"
#include "shell/gtk/window_registry.hpp"

namespace shell::gtk {

class GtkWindowHost final : public WindowHost {
 public:
  explicit GtkWindowHost(const WindowRegistry& windows) : windows_(windows) {}

  [[nodiscard]] std::vector<std::string> window_labels() const override { return windows_.labels(); }
  // Each window holds one web view, labelled as the window.
  [[nodiscard]] std::vector<std::string> webview_labels() const override { return windows_.labels(); }
  [[nodiscard]] shell::NativeWindow* window(std::string_view label) override;
  [[nodiscard]] shell::NativeWebview* webview(std::string_view label) override;

  [[nodiscard]] std::optional<Monitor> primary_monitor() const override;
  [[nodiscard]] std::vector<Monitor> available_monitors() const override;
  [[nodiscard]] std::optional<Monitor> monitor_from_point(PhysicalPoint point) const override;
  [[nodiscard]] PhysicalPoint cursor_position() const override;

 private:
  const WindowRegistry& windows_;
  // The views handed out, kept for the labels of open windows only; a closed
  // window's view goes when its label is next asked for.
  std::map<std::string, std::unique_ptr<GtkNativeWindow>, std::less<>> window_views_;
  std::map<std::string, std::unique_ptr<GtkNativeWebview>, std::less<>> webview_views_;
};

}  // namespace shell::gtk
