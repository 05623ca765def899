// Commands of the `event` module.
#include "shell/core/event_commands.hpp"

#include <algorithm>
#include <array>

#include "shell/core/command_args.hpp"
#include "shell/core/command_table.hpp"
#include "shell/core/json_write.hpp"

namespace shell {
namespace {

using Kind = EventTarget::Kind;

struct KindName {
  std::string_view name;
  Kind kind;
};
// A target's "kind" must match one of these names exactly, including case.
constexpr std::array<KindName, 6> kKinds{{
    {"Any", Kind::any},
    {"AnyLabel", Kind::any_label},
    {"App", Kind::app},
    {"Window", Kind::window},
    {"Webview", Kind::webview},
    {"WebviewWindow", Kind::webview_window},
}};

Result<EventTarget> parse_target(const CommandArgs& args) {
  auto value = args.value("target");
  if (!value) return value.error();
  const Json& target = *value.value();
  // A bare string is read as a label that both windows and web views answer to.
  if (const auto* label = target.as_string()) return EventTarget{Kind::any_label, *label};

  const auto invalid = [&args] { return args.invalid("target", "must be a label or {kind, label}"); };
  const Json* kind_name = target.find("kind");
  if (kind_name == nullptr || kind_name->as_string() == nullptr) return invalid();
  const auto* kind = std::ranges::find(kKinds, *kind_name->as_string(), &KindName::name);
  if (kind == kKinds.end()) return invalid();
  // Any and App carry no label, and a "label" sent with them is ignored.
  if (kind->kind == Kind::any || kind->kind == Kind::app) return EventTarget{kind->kind, {}};
  const Json* label = target.find("label");
  // Every other kind needs a string label, or the whole target is refused.
  if (label == nullptr || label->as_string() == nullptr) return invalid();
  return EventTarget{kind->kind, *label->as_string()};
}

// The payload of an emit; none is null.
Json payload_of(const CommandArgs& args) {
  // An absent or null payload is emitted as JSON null.
  const Json* payload = args.find("payload");
  return payload == nullptr ? Json() : *payload;
}

class EventModule final : public Module {
 public:
  EventModule(EventRegistry& events, WindowHost& host) : events_(events), host_(host) {}

  [[nodiscard]] std::string_view name() const override { return "event"; }
  // An unknown command gives nothing, and the dispatcher then answers unsupported or not found.
  std::optional<CommandResult> handle(const Invocation& call) override {
    static constexpr std::array<CommandEntry<EventModule>, 4> kCommands{{
        {"listen", &EventModule::listen},
        {"unlisten", &EventModule::unlisten},
        {"emit", &EventModule::emit},
        {"emit_to", &EventModule::emit_to},
    }};
    return run_command<EventModule>(*this, kCommands, call);
  }

 private:
  // {event, target, handler} -> the listener's id
  CommandResult listen(const Invocation& call) {
    const CommandArgs args(call);
    auto event = event_name_argument(args);
    if (!event) return event.error();
    auto target = parse_target(args);
    if (!target) return target.error();
    auto handler = args.u32("handler");
    if (!handler) return handler.error();

    // The listener is filed under the calling web view.
    const std::uint32_t id =
        events_.listen(call.site.webview, event.value(), std::move(target).value(), handler.value());
    // The page-side registration runs only if the calling web view is still found. If it is not,
    // the registry keeps the listener and the id is still returned. The script reads, for example,
    // <internals>.registerListener("my-event", 3, 7).
    if (NativeWebview* caller = host_.webview(call.site.webview)) {
      caller->evaluate_script(std::string(kPageEventInternals) + ".registerListener(" + write_json(event.value()) +
                              ", " + std::to_string(id) + ", " + std::to_string(handler.value()) + ")");
    }
    return Json(id);
  }

  // {event, eventId}
  CommandResult unlisten(const Invocation& call) {
    const CommandArgs args(call);
    auto event = event_name_argument(args);
    if (!event) return event.error();
    auto id = args.u32("eventId");
    if (!id) return id.error();
    events_.unlisten(call.site.webview, event.value(), id.value());
    return Json();
  }

  // {event, payload?} to every listener
  CommandResult emit(const Invocation& call) {
    const CommandArgs args(call);
    auto event = event_name_argument(args);
    if (!event) return event.error();
    events_.emit(event.value(), EventTarget{}, payload_of(args));
    return Json();
  }

  // {target, event, payload?}
  CommandResult emit_to(const Invocation& call) {
    const CommandArgs args(call);
    auto event = event_name_argument(args);
    if (!event) return event.error();
    auto target = parse_target(args);
    if (!target) return target.error();
    events_.emit(event.value(), target.value(), payload_of(args));
    return Json();
  }

  EventRegistry& events_;
  WindowHost& host_;
};

}  // namespace

Result<std::string> event_name_argument(const CommandArgs& args) {
  auto event = args.string("event");
  if (!event) return event.error();
  // Checked here so that listen, unlisten, emit and emit_to all refuse malformed names with the
  // same message.
  if (!is_event_name(event.value()))
    return args.invalid("event", "may hold only letters, digits, `-`, `/`, `:` and `_`");
  return event;
}

std::unique_ptr<Module> make_event_module(EventRegistry& events, WindowHost& host) {
  return std::make_unique<EventModule>(events, host);
}

}  // namespace shell
