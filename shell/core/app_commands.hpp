// The `app` module: the application's identity as pages see it.
#pragma once

#include <memory>
#include <string_view>

#include "shell/core/context.hpp"
#include "shell/core/module.hpp"
#include "shell/core/resource_table.hpp"

namespace shell {

// The window shell's own version, answered by "plugin:app|shell_version".
inline constexpr std::string_view kShellVersion = "1.0.0";

// Answers name, version, identifier, shell_version, bundle_type,
// default_window_icon, register_listener and remove_listener; the
// application's appearance and data stores are not this platform's.
std::unique_ptr<Module> make_app_module(const AppContext& context, ResourceTable& resources);

}  // namespace shell
