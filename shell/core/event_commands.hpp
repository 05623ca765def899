// The `event` module: pages listen to, stop listening to and emit events.
//
// Targets travel as {kind: "Any" | "AnyLabel" | "App" | "Window" | "Webview"
// | "WebviewWindow", label} (no label for "Any" and "App"); a bare string is
// "AnyLabel" with that label. A listener's handler is a page callback id.
#pragma once

#include <memory>

#include "shell/core/command_args.hpp"
#include "shell/core/event_registry.hpp"
#include "shell/core/module.hpp"
#include "shell/core/window_host.hpp"

namespace shell {

// The page-side record of a listener, kept so that the page can drop the
// listener's callback the moment it stops listening.
inline constexpr std::string_view kPageEventInternals = "window.__SHELL_EVENT_INTERNALS__";

// The {event} argument of a call, checked to be an event name.
Result<std::string> event_name_argument(const CommandArgs& args);

std::unique_ptr<Module> make_event_module(EventRegistry& events, WindowHost& host);

}  // namespace shell
