// Absolute URLs as the shell stores them: parsed once, compared by parts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "result.hpp"

namespace shell {

struct Url {
  std::string scheme;  // lower case, without ':'
  bool has_authority = false;  // "scheme://..." as opposed to "mailto:..."
  std::string host;            // lower case; empty without an authority, and for file:///
  std::optional<std::uint16_t> port;
  std::string path;  // "/" at least when an authority is present
  std::string query;     // without '?'
  std::string fragment;  // without '#'

  // The text form; an authority URL with an empty path is written with "/".
  [[nodiscard]] std::string to_string() const;
  // "scheme://host[:port]", or "null" for URLs without an authority.
  [[nodiscard]] std::string origin() const;
  [[nodiscard]] std::optional<std::uint16_t> port_or_default() const;
  friend bool operator==(const Url&, const Url&) = default;
};

// Parses an absolute URL. Relative references, control characters and
// malformed authorities are refused.
Result<Url> parse_url(std::string_view text);

}  // namespace shell
