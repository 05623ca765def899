// The user's known folders on Linux: XDG base and user directories as GLib
// resolves them.
#pragma once

#include "shell/core/user_folders.hpp"

namespace shell::gtk {

class XdgUserFolders final : public UserFolders {
 public:
  [[nodiscard]] std::optional<std::string> find(UserFolder folder) const override;
};

}  // namespace shell::gtk
