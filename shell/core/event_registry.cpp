// Who listens to which event in which web view, and delivery by script.
#include "shell/core/event_registry.hpp"

#include <algorithm>

#include "shell/core/page_callback.hpp"

namespace shell {
namespace {

using Kind = EventTarget::Kind;

bool is_labelled(Kind kind) { return kind != Kind::any && kind != Kind::app; }

// Whether labelled kinds can name the same thing: a window and a web view
// never do; the label-only and window-with-web-view kinds stand for both.
bool kinds_pair(Kind a, Kind b) {
  if (a == Kind::any_label || b == Kind::any_label) return true;
  if (a == Kind::webview_window || b == Kind::webview_window) return true;
  return a == b;
}

}  // namespace

bool targets_meet(const EventTarget& emitted_to, const EventTarget& listened_for) {
  if (emitted_to.kind == Kind::any || listened_for.kind == Kind::any) return true;
  if (emitted_to.kind == Kind::app || listened_for.kind == Kind::app) return emitted_to.kind == listened_for.kind;
  return is_labelled(emitted_to.kind) && is_labelled(listened_for.kind) &&
         kinds_pair(emitted_to.kind, listened_for.kind) && emitted_to.label == listened_for.label;
}

bool is_event_name(std::string_view name) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '/' ||
           c == ':' || c == '_';
  };
  return !name.empty() && std::all_of(name.begin(), name.end(), allowed);
}

std::uint32_t EventRegistry::listen(std::string_view webview, std::string event, EventTarget target,
                                    std::uint32_t handler) {
  const std::uint32_t id = next_id_++;
  auto slot = by_webview_.find(webview);
  if (slot == by_webview_.end()) slot = by_webview_.emplace(std::string(webview), std::vector<Listener>{}).first;
  slot->second.push_back(Listener{std::move(event), std::move(target), id, handler});
  return id;
}

void EventRegistry::unlisten(std::string_view webview, std::string_view event, std::uint32_t id) {
  const auto slot = by_webview_.find(webview);
  if (slot == by_webview_.end()) return;
  std::erase_if(slot->second, [&](const Listener& listener) { return listener.id == id && listener.event == event; });
}

void EventRegistry::emit(std::string_view event, const EventTarget& target, const Json& payload) {
  // Scripts first, delivery after: a page's script may not run synchronously,
  // but a back end that does run it at once must not see the map mid-walk.
  std::vector<std::pair<std::string, std::string>> deliveries;
  for (const auto& [webview, listeners] : by_webview_) {
    for (const auto& listener : listeners) {
      if (listener.event != event || !targets_meet(target, listener.target)) continue;
      const Json message = Json::object({{"event", listener.event}, {"id", listener.id}, {"payload", payload}});
      deliveries.emplace_back(webview, callback_script(listener.handler, message));
    }
  }
  for (const auto& [webview, script] : deliveries) {
    if (NativeWebview* view = host_.webview(webview)) view->evaluate_script(script);
  }
}

void EventRegistry::forget_webview(std::string_view webview) {
  const auto slot = by_webview_.find(webview);
  if (slot != by_webview_.end()) by_webview_.erase(slot);
}

}  // namespace shell
