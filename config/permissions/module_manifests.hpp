// The permission manifests of the modules the shell carries, one function per
// module, and the map of all of them by module key.
#pragma once

#include "shell/core/permissions.hpp"

namespace larchmoss::config {

shell::ModuleManifest core_manifest();
shell::ModuleManifest app_manifest();
shell::ModuleManifest event_manifest();
shell::ModuleManifest image_manifest();
shell::ModuleManifest menu_manifest();
shell::ModuleManifest path_manifest();
shell::ModuleManifest resources_manifest();
shell::ModuleManifest tray_manifest();
shell::ModuleManifest webview_manifest();
shell::ModuleManifest window_manifest();
shell::ModuleManifest opener_manifest();

// All eleven manifests, by module key.
shell::Manifests module_manifests();

}  // namespace larchmoss::config
