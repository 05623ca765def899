// Permissions of the application module: application information, listeners and
// the application's appearance.
// Every command has an allow and a deny permission of its own.
#include "config/permissions/module_manifests.hpp"
#include "shell/core/command_manifest.hpp"

namespace larchmoss::config {
namespace {

constexpr std::string_view kCommands[] = {
    "app_hide",
    "app_show",
    "bundle_type",
    "default_window_icon",
    "fetch_data_store_identifiers",
    "identifier",
    "name",
    "register_listener",
    "remove_data_store",
    "remove_listener",
    "set_app_theme",
    "set_dock_visibility",
    "shell_version",
    "version",
};

constexpr std::string_view kDefaultSet[] = {
    "allow-version",         "allow-name",        "allow-shell-version",
    "allow-identifier",      "allow-bundle-type", "allow-register-listener",
    "allow-remove-listener",
};

}  // namespace

shell::ModuleManifest app_manifest() { return shell::command_manifest<kCommands>(kDefaultSet); }

}  // namespace larchmoss::config
