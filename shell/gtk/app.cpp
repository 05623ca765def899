// shell::run on Linux: GTK's event loop on the initial thread, the configured
// windows created once the loop runs, and the process ended from inside the
// loop when the last window has closed.
#include "shell/gtk/app.hpp"

#include <gtk/gtk.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/gtk/app_scheme.hpp"
#include "shell/gtk/drop_target.hpp"
#include "shell/gtk/ipc_scheme.hpp"
#include "shell/gtk/page_content.hpp"
#include "shell/gtk/web_view_bridge.hpp"

namespace shell::gtk {
namespace {

constexpr int kSetupFailureExitCode = 101;

bool on_initial_thread() { return gettid() == getpid(); }

std::string display_failure() {
  const char* display = g_getenv("DISPLAY");
  if (display == nullptr || *display == '\0') return "cannot open display: no display is set";
  return std::string("cannot open display ") + display;
}

[[noreturn]] void setup_failed(const std::string& reason) {
  std::fprintf(stderr, "thread 'main' failed: Failed to setup app: %s\n", reason.c_str());
  std::fflush(stderr);
  std::_Exit(kSetupFailureExitCode);
}

std::string fallback_title(const AppConfig& config) {
  return config.identity.productName.value_or(config.identity.identifier);
}

// What a window gets once it is registered under its label: its web view's
// ties to the bridge and, when the entry says so, the shell's drop target.
void equip_window(App& app, const WindowConfig& entry, const NativeWindow& window) {
  tie_to_bridge(window.webView, app.endpoint);
  // Files dropped on the window are then the shell's, told to subscribed
  // pages as its drag events; otherwise the engine hands them to the page.
  if (entry.dragDropEnabled) {
    attach_drop_target(window.webView, [&app, label = entry.label](const DragEvent& event) {
      emit_drag_event(app.bridge.events(), label, event);
    });
  }
}

Status open_configured_windows(App& app) {
  const auto& config = app.context.config;
  for (const auto& entry : config.app.windows) {
    if (!entry.create) continue;
    // Each window holds one web view, labelled as the window.
    const auto content =
        page_content(document_start_scripts(entry.label, entry.label, app.context, app.builder.modules()));
    auto window =
        create_window(entry, app.context.defaultWindowIcon, fallback_title(config), app.profiles, content.get());
    if (!window) return window.error();
    if (auto added = app.windows.add(entry.label, window.value()); !added) {
      gtk_widget_destroy(GTK_WIDGET(window.value().window));
      return added.error();
    }
    equip_window(app, entry, window.value());
  }
  return success();
}

// The modules registered with the builder answer their commands through the
// bridge, next to the shell's own.
Status add_registered_modules(App& app) {
  for (const auto& module : app.builder.modules()) {
    if (auto added = app.bridge.add_module(*module); !added) return added.error();
  }
  return success();
}

// Runs once, from the first turn of the loop.
gboolean on_loop_started(gpointer data) {
  auto& app = *static_cast<App*>(data);
  if (auto opened = open_configured_windows(app); !opened) setup_failed(opened.error().message);
  app.context.assets->setup();
  return G_SOURCE_REMOVE;
}

}  // namespace

App::App(Builder builderIn, AppContext contextIn)
    : builder(std::move(builderIn)),
      context(std::move(contextIn)),
      // Nothing of the application runs after its last window: the process
      // ends here, from inside the loop, with the normal exit code.
      windows([] { std::exit(0); }),
      host(windows),
      bridge(context, Platform{.windows = host, .folders = folders, .images = images}),
      endpoint{.bridge = bridge, .windows = windows},
      profiles(context.config.identity.identifier, [this](WebKitWebContext* profile) {
        serve_assets(profile, *context.assets);
        answer_bridge_calls(profile, endpoint);
      }) {}

}  // namespace shell::gtk

namespace shell {

Status run(Builder builder, AppContext context) {
  if (!gtk::on_initial_thread()) return Error{"the event loop must be created on the process's initial thread"};
  // GTK is given no arguments: the program acts on none, and GTK would take
  // options such as --display from them.
  if (!gtk_init_check(nullptr, nullptr)) return Error{"failed to initialize GTK: " + gtk::display_failure()};

  gtk::App app(std::move(builder), std::move(context));
  if (auto added = gtk::add_registered_modules(app); !added) return added.error();
  g_idle_add(gtk::on_loop_started, &app);
  gtk_main();
  // The loop ends only by the last window closing, which ends the process.
  return success();
}

}  // namespace shell
