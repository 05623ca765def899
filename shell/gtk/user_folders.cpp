// XDG base folders as GLib resolves them, so that the web view and the path
// service agree on one answer.
#include "shell/gtk/user_folders.hpp"

#include <glib.h>

namespace shell::gtk {

std::filesystem::path local_data_folder() { return g_get_user_data_dir(); }

std::filesystem::path roaming_data_folder() { return g_get_user_config_dir(); }

std::filesystem::path cache_folder() { return g_get_user_cache_dir(); }

}  // namespace shell::gtk
