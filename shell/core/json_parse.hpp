// Strict RFC 8259 parsing of untrusted JSON text, bounded in size, nesting
// and value count, with errors as values.
#pragma once

#include <cstddef>
#include <string_view>

#include "shell/core/json.hpp"
#include "shell/core/result.hpp"

namespace shell {

struct JsonLimits {
  std::size_t max_bytes = std::size_t{16} << 20U;
  // Containers open at once; the parser keeps them on a heap stack, so this
  // bounds memory and the depth of later consumers, not the parser's stack.
  std::size_t max_depth = 128;
  // Values in the whole text: each costs far more memory than its text.
  std::size_t max_values = std::size_t{4} << 20U;
};

// The one value of `text`. Refused: anything outside the grammar (no
// comments, no trailing commas, no leading "+" or zeros, no NaN), text that
// is not valid UTF-8, lone surrogates in "\u" escapes, duplicate keys in an
// object, numbers too large for a double, and texts beyond the limits.
// Errors read "invalid JSON at byte N: what".
Result<Json> parse_json(std::string_view text, const JsonLimits& limits = {});

}  // namespace shell
