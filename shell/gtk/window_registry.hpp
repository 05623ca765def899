// The open windows by label. Windows leave the registry when GTK destroys
// them; when the last one has gone the registry says so.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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
  [[nodiscard]] bool empty() const { return windows_.empty(); }

 private:
  struct Entry {
    WindowRegistry* registry;
    std::string label;
    NativeWindow window;
  };
  static void on_destroy(GtkWidget* widget, gpointer entry);

  std::function<void()> lastClosed_;
  std::map<std::string, std::unique_ptr<Entry>, std::less<>> windows_;
};

}  // namespace shell::gtk
