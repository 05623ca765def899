// Permissions of the image module: images made from bytes, files or pixels.
// Every command has an allow and a deny permission of its own.
#include "config/permissions/module_manifests.hpp"
#include "shell/core/command_manifest.hpp"

namespace larchmoss::config {
namespace {

constexpr std::string_view kCommands[] = {
    "from_bytes", "from_path", "new", "rgba", "size",
};

constexpr std::string_view kDefaultSet[] = {
    "allow-new", "allow-from-bytes", "allow-from-path", "allow-rgba", "allow-size",
};

}  // namespace

shell::ModuleManifest image_manifest() { return shell::command_manifest<kCommands>(kDefaultSet); }

}  // namespace larchmoss::config
