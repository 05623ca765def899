// The `resources` module: pages release the native resources they hold.
#pragma once

#include <memory>

#include "shell/core/module.hpp"
#include "shell/core/resource_table.hpp"

namespace shell {

std::unique_ptr<Module> make_resources_module(ResourceTable& resources);

}  // namespace shell
