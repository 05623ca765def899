// Permissions of the event module: emitting events and listening to them.
// Every command has an allow and a deny permission of its own.
#include "config/permissions/module_manifests.hpp"
#include "shell/core/command_manifest.hpp"

namespace larchmoss::config {
namespace {

constexpr std::string_view kCommands[] = {
    "emit",
    "emit_to",
    "listen",
    "unlisten",
};

constexpr std::string_view kDefaultSet[] = {
    "allow-listen",
    "allow-unlisten",
    "allow-emit",
    "allow-emit-to",
};

}  // namespace

shell::ModuleManifest event_manifest() { return shell::command_manifest<kCommands>(kDefaultSet); }

}  // namespace larchmoss::config
