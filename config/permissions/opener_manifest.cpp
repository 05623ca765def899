// Permissions of the link-opener module: opening URLs and paths with the user's
// default handlers.
// Every command has an allow and a deny permission of its own.
#include "config/permissions/module_manifests.hpp"
#include "shell/core/command_manifest.hpp"

namespace larchmoss::config {
namespace {

constexpr std::string_view kCommands[] = {
    "open_path",
    "open_url",
    "reveal_item_in_dir",
};

constexpr std::string_view kDefaultSet[] = {
    "allow-open-url",
    "allow-reveal-item-in-dir",
    "allow-default-urls",
};

// The URLs "allow-default-urls" lets the open command reach, as scope entries
// the command checks; the permission allows no command by itself.
constexpr std::string_view kDefaultUrls[] = {
    R"({"url":"mailto:*"})",
    R"({"url":"tel:*"})",
    R"({"url":"http://*"})",
    R"({"url":"https://*"})",
};

}  // namespace

shell::ModuleManifest opener_manifest() {
  shell::ModuleManifest manifest = shell::command_manifest<kCommands>(kDefaultSet);
  manifest.permissions.emplace("allow-default-urls", shell::Permission{
                                                         .identifier = "allow-default-urls",
                                                         .allowedCommands = {},
                                                         .deniedCommands = {},
                                                         .scopeAllow = kDefaultUrls,
                                                         .scopeDeny = std::nullopt,
                                                         .platforms = std::nullopt,
                                                         .version = std::nullopt,
                                                         .description = std::nullopt,
                                                     });
  return manifest;
}

}  // namespace larchmoss::config
