// The open windows by label. Windows leave the registry when GTK destroys
// them; when the last one has gone the registry says so.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/gtk/main_window.hpp"

namespace shell::gtk {

class WindowRegistry {
 public:
  explicit WindowRegistry(std::function<void()> lastClosed) : lastClosed_(std::move(lastClosed)) {}
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;

  // Fails when a window with that label is open already.
  Status add(std::string label, NativeWindow window);
  [[nodiscard]] const NativeWindow* find(std::string_view label) const;
  // The label of the window that holds the web view; nothing for another view.
  [[nodiscard]] const std::string* label_of(const WebKitWebView* view) const;
  // The labels of the open windows, in the order they were added.
  [[nodiscard]] std::vector<std::string> labels() const;
  [[nodiscard]] bool empty() const { return windows_.empty(); }

 private:
  struct Entry {
    WindowRegistry* registry;
    std::string label;
    NativeWindow window;
    std::uint64_t order;
  };
  static void on_destroy(GtkWidget* widget, gpointer entry);

  std::function<void()> lastClosed_;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> windows_;
  std::uint64_t added_ = 0;
};

}  // namespace shell::gtk
