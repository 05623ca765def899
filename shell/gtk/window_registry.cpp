// Window bookkeeping, driven by GTK's "destroy" signal so that every way a
// window can go (close button, window manager, shell command) is seen here.
#include "shell/gtk/window_registry.hpp"

namespace shell::gtk {

Status WindowRegistry::add(std::string label, NativeWindow window) {
  if (windows_.contains(label)) return Error{"a window labelled \"" + label + "\" already exists"};
  auto entry = std::make_unique<Entry>(Entry{.registry = this, .label = label, .window = window});
  g_signal_connect(window.window, "destroy", G_CALLBACK(on_destroy), entry.get());
  windows_.emplace(std::move(label), std::move(entry));
  return success();
}

const NativeWindow* WindowRegistry::find(std::string_view label) const {
  const auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : &found->second->window;
}

void WindowRegistry::on_destroy(GtkWidget* /*widget*/, gpointer entry) {
  auto* self = static_cast<Entry*>(entry)->registry;
  // The label is copied out: erasing destroys the entry that holds it.
  const std::string label = static_cast<Entry*>(entry)->label;
  self->windows_.erase(label);
  if (self->windows_.empty()) self->lastClosed_();
}

}  // namespace shell::gtk
