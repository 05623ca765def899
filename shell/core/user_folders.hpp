// The current user's known folders, as the platform names them. The path
// commands build the application's own folders on top of these.
#pragma once

#include <optional>
#include <string>

namespace shell {

enum class UserFolder {
  audio,
  cache,
  config,      // the roaming application-data folder (Linux: XDG config home)
  data,        // (Linux: XDG data home)
  local_data,  // the local application-data folder (Linux: XDG data home)
  desktop,
  document,
  download,
  executable,  // where the user's own programs go (Linux: ~/.local/bin)
  font,
  home,
  picture,
  public_share,
  resource,  // where the application's installed resources lie
  runtime,
  temp,
  template_folder,
  video,
};

class UserFolders {
 public:
  virtual ~UserFolders() = default;
  // The folder's absolute path; nothing when the platform or user has none.
  [[nodiscard]] virtual std::optional<std::string> find(UserFolder folder) const = 0;
};

}  // namespace shell
