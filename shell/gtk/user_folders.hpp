// The current user's base folders on Linux, after the XDG base-directory rules.
#pragma once

#include <filesystem>

namespace shell::gtk {

// $XDG_DATA_HOME, else ~/.local/share: where applications keep local data.
std::filesystem::path local_data_folder();
// $XDG_CONFIG_HOME, else ~/.config: the closest thing to a roaming folder.
std::filesystem::path roaming_data_folder();
// $XDG_CACHE_HOME, else ~/.cache.
std::filesystem::path cache_folder();

}  // namespace shell::gtk
