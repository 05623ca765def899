// The running application on this back end: what the shell was given, the
// web profiles and the open windows, alive for the rest of the process.
#pragma once

#include "shell/core/context.hpp"
#include "shell/gtk/web_profile.hpp"
#include "shell/gtk/window_registry.hpp"
#include "shell/shell.hpp"

namespace shell::gtk {

struct App {
  App(Builder builderIn, AppContext contextIn);

  Builder builder;
  AppContext context;
  WebProfiles profiles;
  WindowRegistry windows;
};

}  // namespace shell::gtk
