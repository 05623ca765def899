// A window's web view as the bridge's web-view and event commands see it.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "shell/core/window_host.hpp"
#include "shell/gtk/main_window.hpp"

namespace shell::gtk {

// It holds the engine's web view pointer without taking a reference, together with the label of
// its window.
class GtkNativeWebview final : public shell::NativeWebview {
 public:
  GtkNativeWebview(WebKitWebView* view, std::string window_label)
      : view_(view), window_label_(std::move(window_label)) {}
  // True while the registry's open window still holds this same web view; a label opened again
  // with a new view no longer matches.
  [[nodiscard]] bool shows(const gtk::NativeWindow& open) const { return open.webView == view_; }

  [[nodiscard]] std::string window_label() const override { return window_label_; }
  [[nodiscard]] PhysicalPosition position() const override;
  [[nodiscard]] PhysicalSize size() const override;
  void toggle_devtools() override;
  void evaluate_script(std::string_view script) override;

 private:
  WebKitWebView* view_;
  std::string window_label_;
};

}  // namespace shell::gtk
