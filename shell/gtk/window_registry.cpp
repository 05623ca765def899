// Window bookkeeping, driven by GTK's "destroy" signal so that every way a
// window can go (close button, window manager, shell command) is seen here.
#include "shell/gtk/window_registry.hpp"

#include <algorithm>

namespace shell::gtk {

Status WindowRegistry::add(std::string label, NativeWindow window) {
  if (windows_.contains(label)) return Error{"a window labelled \"" + label + "\" already exists"};
  auto entry = std::make_unique<Entry>(Entry{.registry = this, .label = label, .window = window, .order = added_++});
  g_signal_connect(window.window, "destroy", G_CALLBACK(on_destroy), entry.get());
  windows_.emplace(std::move(label), std::move(entry));
  return success();
}

const NativeWindow* WindowRegistry::find(std::string_view label) const {
  const auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : &found->second->window;
}

const std::string* WindowRegistry::label_of(const WebKitWebView* view) const {
  for (const auto& [label, entry] : windows_) {
    if (entry->window.webView == view) return &entry->label;
  }
  return nullptr;
}

std::vector<std::string> WindowRegistry::labels() const {
  std::vector<const Entry*> open;
  for (const auto& [label, entry] : windows_) open.push_back(entry.get());
  std::ranges::sort(open, {}, &Entry::order);
  std::vector<std::string> labels;
  for (const Entry* entry : open) labels.push_back(entry->label);
  return labels;
}

void WindowRegistry::on_destroy(GtkWidget* /*widget*/, gpointer entry) {
  auto* self = static_cast<Entry*>(entry)->registry;
  // The label is copied out: erasing destroys the entry that holds it.
  const std::string label = static_cast<Entry*>(entry)->label;
  self->windows_.erase(label);
  if (self->windows_.empty()) self->lastClosed_();
}

}  // namespace shell::gtk
