// Commands of the `window` module.
#include "shell/core/window_commands.hpp"

#include <algorithm>
#include <array>

#include "shell/core/command_args.hpp"
#include "shell/core/command_table.hpp"
#include "shell/core/geometry_json.hpp"

namespace shell {
namespace {

// Maps each yes-or-no command name to the WindowState it reads, so the twelve is_* commands share
// one handler instead of twelve table entries.
struct StateQuery {
  std::string_view command;
  WindowState state;
};
// handle searches this before kCommands, so a name listed in both would be answered as a state
// query.
constexpr std::array<StateQuery, 12> kStateQueries{{
    {"is_fullscreen", WindowState::fullscreen},
    {"is_minimized", WindowState::minimized},
    {"is_maximized", WindowState::maximized},
    {"is_focused", WindowState::focused},
    {"is_decorated", WindowState::decorated},
    {"is_resizable", WindowState::resizable},
    {"is_maximizable", WindowState::maximizable},
    {"is_minimizable", WindowState::minimizable},
    {"is_closable", WindowState::closable},
    {"is_visible", WindowState::visible},
    {"is_enabled", WindowState::enabled},
    {"is_always_on_top", WindowState::always_on_top},
}};

// Answers the window commands. Queries and actions on one window go through target and about; the
// monitor, cursor and list commands ask the host directly and ignore {label}.
class WindowModule final : public Module {
 public:
  explicit WindowModule(WindowHost& host) : host_(host) {}

  [[nodiscard]] std::string_view name() const override { return "window"; }
  std::optional<CommandResult> handle(const Invocation& call) override {
    static constexpr std::array<CommandEntry<WindowModule>, 18> kCommands{{
        {"get_all_windows", &WindowModule::get_all_windows},
        {"scale_factor", &WindowModule::scale_factor},
        {"inner_position", &WindowModule::inner_position},
        {"outer_position", &WindowModule::outer_position},
        {"inner_size", &WindowModule::inner_size},
        {"outer_size", &WindowModule::outer_size},
        {"title", &WindowModule::title},
        {"theme", &WindowModule::theme},
        {"current_monitor", &WindowModule::current_monitor},
        {"primary_monitor", &WindowModule::primary_monitor},
        {"available_monitors", &WindowModule::available_monitors},
        {"monitor_from_point", &WindowModule::monitor_from_point},
        {"cursor_position", &WindowModule::cursor_position},
        {"minimize", &WindowModule::minimize},
        {"toggle_maximize", &WindowModule::toggle_maximize},
        {"internal_toggle_maximize", &WindowModule::internal_toggle_maximize},
        {"start_dragging", &WindowModule::start_dragging},
        {"close", &WindowModule::close},
    }};
    // A linear search over the twelve names, compared through the command projection. For example,
    // "is_visible" stops at WindowState::visible and is answered by state().
    const auto* query = std::ranges::find(kStateQueries, call.command, &StateQuery::command);
    if (query != kStateQueries.end()) return state(call, query->state);
    return run_command<WindowModule>(*this, kCommands, call);
  }

 private:
  // The window named by {label}, else the caller's.
  Result<NativeWindow*> target(const Invocation& call) {
    // A label of the wrong type fails with the argument error before any lookup. A name that no
    // open window has yields "window not found: <name>", even when that name is the caller's own.
    const CommandArgs args(call);
    auto label = args.optional_string("label");
    if (!label) return label.error();
    const std::string name = label.value().value_or(std::string(call.site.window));
    NativeWindow* window = host_.window(name);
    if (window == nullptr) return Error{"window not found: " + name};
    return window;
  }

  // The answer of `ask` about the target window.
  template <class Ask>
  CommandResult about(const Invocation& call, Ask ask) {
    // An unknown window ends the command here, before ask runs. Otherwise ask gets the window
    // itself and its Json is the reply.
    auto window = target(call);
    if (!window) return window.error();
    return ask(*window.value());
  }

  CommandResult state(const Invocation& call, WindowState which) {
    // which is captured by value, so the lambda reads that one state of the resolved window.
    return about(call, [which](const NativeWindow& window) { return Json(window.is(which)); });
  }

  CommandResult get_all_windows(const Invocation& /*call*/) {
    JsonArray labels;
    // The labels are moved out of the vector that window_labels returned by value, in its order of
    // creation.
    for (auto& label : host_.window_labels()) labels.emplace_back(std::move(label));
    return Json(std::move(labels));
  }
  CommandResult scale_factor(const Invocation& call) {
    return about(call, [](const NativeWindow& window) { return Json(window.scale_factor()); });
  }
  CommandResult inner_position(const Invocation& call) {
    return about(call, [](const NativeWindow& window) { return to_json(window.inner_position()); });
  }
  CommandResult outer_position(const Invocation& call) {
    return about(call, [](const NativeWindow& window) { return to_json(window.outer_position()); });
  }
  CommandResult inner_size(const Invocation& call) {
    return about(call, [](const NativeWindow& window) { return to_json(window.inner_size()); });
  }
  CommandResult outer_size(const Invocation& call) {
    return about(call, [](const NativeWindow& window) { return to_json(window.outer_size()); });
  }
  CommandResult title(const Invocation& call) {
    return about(call, [](const NativeWindow& window) { return Json(window.title()); });
  }
  CommandResult theme(const Invocation& call) {
    // Theme has only light and dark, so any theme other than dark is reported as "light".
    return about(call,
                 [](const NativeWindow& window) { return Json(window.theme() == Theme::dark ? "dark" : "light"); });
  }
  CommandResult current_monitor(const Invocation& call) {
    return about(call, [](const NativeWindow& window) { return to_json(window.current_monitor()); });
  }

  CommandResult primary_monitor(const Invocation& /*call*/) { return to_json(host_.primary_monitor()); }
  CommandResult available_monitors(const Invocation& /*call*/) {
    JsonArray monitors;
    for (const auto& monitor : host_.available_monitors()) monitors.push_back(to_json(monitor));
    return Json(std::move(monitors));
  }
  // {x, y} in physical pixels
  CommandResult monitor_from_point(const Invocation& call) {
    const CommandArgs args(call);
    auto x = args.number("x");
    // x is checked before y, so a call that lacks both reports only the error for x.
    if (!x) return x.error();
    auto y = args.number("y");
    if (!y) return y.error();
    // The point is made of doubles, so fractional coordinates reach the host without rounding.
    return to_json(host_.monitor_from_point(PhysicalPoint{x.value(), y.value()}));
  }
  CommandResult cursor_position(const Invocation& /*call*/) { return to_json(host_.cursor_position()); }

  CommandResult minimize(const Invocation& call) {
    // Actions take the window by non-const reference, which about can give because target yields a
    // non-const pointer.
    return about(call, [](NativeWindow& window) {
      window.minimize();
      return Json();
    });
  }
  CommandResult toggle_maximize(const Invocation& call) {
    return about(call, [](NativeWindow& window) {
      window.toggle_maximize();
      return Json();
    });
  }
  // The double click on a drag region: only where the user could maximize
  // the window with its own controls.
  CommandResult internal_toggle_maximize(const Invocation& call) {
    return about(call, [](NativeWindow& window) {
      // Both states are read when the command runs. A window that is not resizable or not
      // maximizable is left as it is, and the command still succeeds with an empty reply.
      if (window.is(WindowState::resizable) && window.is(WindowState::maximizable)) window.toggle_maximize();
      return Json();
    });
  }
  CommandResult start_dragging(const Invocation& call) {
    // This does not go through about because start_dragging can fail. Its Status error, such as
    // when no pointer button is held, becomes the command's error.
    auto window = target(call);
    if (!window) return window.error();
    if (auto status = window.value()->start_dragging(); !status) return status.error();
    return Json();
  }
  CommandResult close(const Invocation& call) {
    return about(call, [](NativeWindow& window) {
      window.close();
      return Json();
    });
  }

  // A reference, so the WindowHost must outlive this module.
  WindowHost& host_;
};

}  // namespace

std::unique_ptr<Module> make_window_module(WindowHost& host) { return std::make_unique<WindowModule>(host); }

}  // namespace shell
