// Permissions of the resources module: closing resources a page holds.
// Every command has an allow and a deny permission of its own.
#include "config/permissions/module_manifests.hpp"
#include "shell/core/command_manifest.hpp"

namespace larchmoss::config {
namespace {

constexpr std::string_view kCommands[] = {
    "close",
};

constexpr std::string_view kDefaultSet[] = {
    "allow-close",
};

}  // namespace

shell::ModuleManifest resources_manifest() { return shell::command_manifest<kCommands>(kDefaultSet); }

}  // namespace larchmoss::config
