// The running application on this back end: what the shell was given, the
// open windows, the platform services and page bridge built over them, and
// the web profiles, alive for the rest of the process.
#pragma once

#include "shell/core/bridge.hpp"
#include "shell/core/context.hpp"
#include "shell/gtk/bridge_endpoint.hpp"
#include "shell/gtk/gtk_window_host.hpp"
#include "shell/gtk/pixbuf_image_decoder.hpp"
#include "shell/gtk/web_profile.hpp"
#include "shell/gtk/window_registry.hpp"
#include "shell/gtk/xdg_user_folders.hpp"
#include "shell/shell.hpp"

namespace shell::gtk {

struct App {
  App(Builder builderIn, AppContext contextIn);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Builder builder;
  AppContext context;
  WindowRegistry windows;
  GtkWindowHost host;
  XdgUserFolders folders;
  PixbufImageDecoder images;
  Bridge bridge;
  BridgeEndpoint endpoint;
  // Last: every profile it makes is handed the schemes, which use the above.
  WebProfiles profiles;
};

}  // namespace shell::gtk
