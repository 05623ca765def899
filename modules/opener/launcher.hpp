// Hands targets to the desktop: the user's default handler, a named program,
// or the file manager. Every target and program travels as a separate
// argument; nothing goes through a command shell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/result.hpp"

namespace opener {

// Opens a URL with the handler registered for its scheme, or with `program`.
shell::Status open_url(std::string_view url, const std::optional<std::string>& program);

// Opens a file or folder with its default application, or with `program`.
shell::Status open_path(std::string_view path, const std::optional<std::string>& program);

// Shows the items selected in a file-manager window; where no file manager
// answers, opens the folder of the first item.
shell::Status reveal_items(const std::vector<std::string>& paths);

}  // namespace opener
