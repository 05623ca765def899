// Path arithmetic on text, by this platform's rules ("/" separates; a path
// is absolute when it starts with "/"). Nothing here touches the disk.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shell {

[[nodiscard]] bool is_absolute_path(std::string_view path);

// Collapses repeated separators, drops "." components and resolves ".."
// against the component before it; ".." above the root is dropped, ".."
// at the start of a relative path is kept. No trailing separator except for
// the root itself; an empty result is ".".
std::string normalize_path(std::string_view path);

// The parts one after the other; a part that is absolute starts afresh.
// The result is normalized; no parts give ".".
std::string join_paths(std::span<const std::string> parts);

// The last component, trailing separators ignored; without `suffix` when it
// ends in it and is longer. Nothing for the root, "", "." and "..".
std::optional<std::string> path_base_name(std::string_view path, std::string_view suffix = {});

// Everything before the last component: "/a" for "/a/b", "/" for "/a", "."
// for "a". Nothing for the root and the empty path.
std::optional<std::string> path_dir_name(std::string_view path);

// The last component's text after its last ".", without the dot. Nothing
// when it has no dot, or only a leading one (".profile").
std::optional<std::string> path_extension(std::string_view path);

}  // namespace shell
