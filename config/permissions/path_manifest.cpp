// Permissions of the path module: path arithmetic and the well-known folders.
// Every command has an allow and a deny permission of its own.
#include "config/permissions/module_manifests.hpp"
#include "shell/core/command_manifest.hpp"

namespace larchmoss::config {
namespace {

constexpr std::string_view kCommands[] = {
    "basename", "dirname", "extname", "is_absolute", "join", "normalize", "resolve", "resolve_directory",
};

constexpr std::string_view kDefaultSet[] = {
    "allow-resolve-directory", "allow-resolve", "allow-normalize", "allow-join",
    "allow-dirname",           "allow-extname", "allow-basename",  "allow-is-absolute",
};

}  // namespace

shell::ModuleManifest path_manifest() { return shell::command_manifest<kCommands>(kDefaultSet); }

}  // namespace larchmoss::config
