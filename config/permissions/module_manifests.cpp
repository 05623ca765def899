// The module keys under which grants name each manifest.
#include "config/permissions/module_manifests.hpp"

namespace larchmoss::config {

shell::Manifests module_manifests() {
  // Emplaced, not listed in braces: a braced list would copy every manifest.
  shell::Manifests manifests;
  manifests.emplace("core", core_manifest());
  manifests.emplace("core:app", app_manifest());
  manifests.emplace("core:event", event_manifest());
  manifests.emplace("core:image", image_manifest());
  manifests.emplace("core:menu", menu_manifest());
  manifests.emplace("core:path", path_manifest());
  manifests.emplace("core:resources", resources_manifest());
  manifests.emplace("core:tray", tray_manifest());
  manifests.emplace("core:webview", webview_manifest());
  manifests.emplace("core:window", window_manifest());
  manifests.emplace("opener", opener_manifest());
  return manifests;
}

}  // namespace larchmoss::config
