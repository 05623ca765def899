// The main window's grant: every core module's default set plus four window
// controls (drag, minimize, toggle maximize, close), for local pages of
// window "main" only. Nothing of the link opener is granted.
#include "config/main_window_grant.hpp"

namespace larchmoss::config {

shell::Grant main_window_grant() {
  return shell::Grant{
      .windows = {"main"},
      .webviews = {},
      .local = true,
      .remoteUrls = {},
      .permissions =
          {
              "core:default",
              "core:window:allow-start-dragging",
              "core:window:allow-minimize",
              "core:window:allow-toggle-maximize",
              "core:window:allow-close",
          },
  };
}

}  // namespace larchmoss::config
