// Lexical path operations: what the path commands compute.
#include "shell/core/path_text.hpp"

#include <vector>

namespace shell {
namespace {

// Only "/" counts as a separator; a backslash is an ordinary character of a component.
constexpr char kSeparator = '/';

// Keeps one character, so the root "/" stays "/" while "a//" becomes "a" and "///" becomes "/".
std::string_view trim_trailing_separators(std::string_view path) {
  while (path.size() > 1 && path.back() == kSeparator) path.remove_suffix(1);
  return path;
}

}  // namespace

bool is_absolute_path(std::string_view path) { return !path.empty() && path.front() == kSeparator; }

std::string normalize_path(std::string_view path) {
  const bool absolute = is_absolute_path(path);
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const std::size_t end = path.find(kSeparator);
    const std::string_view part = path.substr(0, end);
    path.remove_prefix(end == std::string_view::npos ? path.size() : end + 1);
    // Empty parts come from repeated, leading or trailing separators; together with "." they add
    // nothing.
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // A ".." cancels the component before it unless that is itself a kept "..": relative
      // "a/b/../../.." pops b and a, then keeps the last ".." and gives "..".
      if (!parts.empty() && parts.back() != "..") {
        parts.pop_back();
        continue;
      }
      // Above the root there is nothing to go to, so "/../a" becomes "/a".
      if (absolute) continue;
    }
    parts.push_back(part);
  }
  // An absolute path with no parts left is just "/", which is not empty and so is not turned into
  // ".".
  std::string out = absolute ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out.push_back(kSeparator);
    out.append(parts[i]);
  }
  // A relative path that cancels out, such as "a/.." or "", gives ".".
  return out.empty() ? "." : out;
}

std::string join_paths(std::span<const std::string> parts) {
  std::string joined;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    // A part starting with "/" drops everything joined so far: {"a", "/b", "c"} gives "/b/c".
    if (is_absolute_path(part) || joined.empty()) {
      joined = part;
    } else {
      joined.push_back(kSeparator);
      joined.append(part);
    }
  }
  // Normalizing also collapses separators that the parts carry themselves, such as "a/" followed
  // by "b"; with no non-empty parts this gives ".".
  return normalize_path(joined);
}

std::optional<std::string> path_base_name(std::string_view path, std::string_view suffix) {
  path = trim_trailing_separators(path);
  const std::size_t slash = path.rfind(kSeparator);
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // The name is empty only for "" or a path of separators.
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  // The suffix is removed only from a longer name: "a.txt" with ".txt" gives "a", but ".txt" stays
  // ".txt".
  if (!suffix.empty() && name.size() > suffix.size() && name.ends_with(suffix)) {
    return std::string(name.substr(0, name.size() - suffix.size()));
  }
  return std::string(name);
}

std::optional<std::string> path_dir_name(std::string_view path) {
  path = trim_trailing_separators(path);
  if (path.empty() || path == "/") return std::nullopt;
  const std::size_t slash = path.rfind(kSeparator);
  // A single relative component such as "a" has "." as its parent.
  if (slash == std::string_view::npos) return std::string(".");
  std::string_view parent = path.substr(0, slash);
  while (!parent.empty() && parent.back() == kSeparator) parent.remove_suffix(1);
  // An empty parent means the slash was the leading one: "/a" gives "/".
  return parent.empty() ? std::string("/") : std::string(parent);
}

// Goes through the base name, so trailing separators are ignored and "", "/", "." and ".." give
// nothing.
std::optional<std::string> path_extension(std::string_view path) {
  const auto name = path_base_name(path);
  if (!name) return std::nullopt;
  const std::size_t dot = name->rfind('.');
  // "a.tar.gz" gives "gz"; a trailing dot as in "a." gives an empty extension rather than nothing.
  if (dot == std::string::npos || dot == 0) return std::nullopt;
  return name->substr(dot + 1);
}

}  // namespace shell
