// GLib answers from the XDG variables and user-dirs.dirs; a user directory
// the user has not set up (or that points at the home itself, as unset
// entries of user-dirs.dirs do) is no folder at all.
#include "shell/gtk/xdg_user_folders.hpp"

#include <glib.h>

#include <filesystem>

#include "shell/gtk/user_folders.hpp"

namespace shell::gtk {
namespace {

std::optional<std::string> text(const char* path) {
  if (path == nullptr || *path == '\0') return std::nullopt;
  return std::string(path);
}

std::optional<std::string> special(GUserDirectory directory) {
  const char* path = g_get_user_special_dir(directory);
  if (path == nullptr || std::filesystem::path(path) == std::filesystem::path(g_get_home_dir())) return std::nullopt;
  return text(path);
}

// Where the running program lies: its installed resources are beside it.
std::optional<std::string> program_folder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program.parent_path().string();
}

// ~/.local/bin is where the XDG rules put the user's own programs.
std::optional<std::string> user_programs() {
  return (std::filesystem::path(g_get_home_dir()) / ".local" / "bin").string();
}

std::optional<std::string> fonts() { return (std::filesystem::path(g_get_user_data_dir()) / "fonts").string(); }

}  // namespace

std::optional<std::string> XdgUserFolders::find(UserFolder folder) const {
  switch (folder) {
    case UserFolder::audio:
      return special(G_USER_DIRECTORY_MUSIC);
    case UserFolder::cache:
      return cache_folder().string();
    case UserFolder::config:
      return roaming_data_folder().string();
    case UserFolder::data:
    case UserFolder::local_data:
      return local_data_folder().string();
    case UserFolder::desktop:
      return special(G_USER_DIRECTORY_DESKTOP);
    case UserFolder::document:
      return special(G_USER_DIRECTORY_DOCUMENTS);
    case UserFolder::download:
      return special(G_USER_DIRECTORY_DOWNLOAD);
    case UserFolder::executable:
      return user_programs();
    case UserFolder::font:
      return fonts();
    case UserFolder::home:
      return text(g_get_home_dir());
    case UserFolder::picture:
      return special(G_USER_DIRECTORY_PICTURES);
    case UserFolder::public_share:
      return special(G_USER_DIRECTORY_PUBLIC_SHARE);
    case UserFolder::resource:
      return program_folder();
    case UserFolder::runtime:
      return text(g_getenv("XDG_RUNTIME_DIR"));
    case UserFolder::temp:
      return text(g_get_tmp_dir());
    case UserFolder::template_folder:
      return special(G_USER_DIRECTORY_TEMPLATES);
    case UserFolder::video:
      return special(G_USER_DIRECTORY_VIDEOS);
  }
  return std::nullopt;
}

}  // namespace shell::gtk
