// Event subscriptions of pages, kept per web view, and the delivery of
// events to them: the page-facing half of the event module, also used by
// the shell to send its own events (drag and drop, window events).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/json.hpp"
#include "shell/core/result.hpp"
#include "shell/core/window_host.hpp"

namespace shell {

// Whom an event is for, and whose events a listener wants. A listener with
// the target `any` hears every event; `app` pairs only with `app`; the
// labelled kinds pair when the labels are equal, except that a window never
// pairs with a web view of the same label (`any_label` and `webview_window`
// pair with both).
struct EventTarget {
  enum class Kind { any, any_label, app, window, webview, webview_window };
  Kind kind = Kind::any;
  std::string label;
};

[[nodiscard]] bool targets_meet(const EventTarget& emitted_to, const EventTarget& listened_for);

// Event names: non-empty, of letters, digits and "-", "/", ":", "_".
[[nodiscard]] bool is_event_name(std::string_view name);

class EventRegistry {
 public:
  explicit EventRegistry(WindowHost& host) : host_(host) {}

  // Subscribes the page callback `handler` of the web view; the answer is the
  // subscription's id, unique in the registry.
  std::uint32_t listen(std::string_view webview, std::string event, EventTarget target, std::uint32_t handler);
  // Drops the web view's subscription to `event` with that id, if any.
  void unlisten(std::string_view webview, std::string_view event, std::uint32_t id);
  // Delivers to every subscription whose name and target fit, by calling
  // its page callback with {event, id, payload}.
  void emit(std::string_view event, const EventTarget& target, const Json& payload);
  // A web view's new document, or its end: its subscriptions are gone.
  void forget_webview(std::string_view webview);

 private:
  struct Listener {
    std::string event;
    EventTarget target;
    std::uint32_t id;
    std::uint32_t handler;
  };

  WindowHost& host_;
  std::map<std::string, std::vector<Listener>, std::less<>> by_webview_;
  std::uint32_t next_id_ = 1;
};

}  // namespace shell
