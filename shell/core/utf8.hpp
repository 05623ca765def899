// UTF-8 as the bridge accepts it: strict decoding (no overlong forms, no
// surrogates, nothing above U+10FFFF) and encoding of single code points.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The code point that starts at text[at], and its length in bytes; nothing
// when the bytes there are not a well-formed UTF-8 sequence.
struct DecodedChar {
  char32_t code_point;
  std::size_t length;
};
std::optional<DecodedChar> decode_utf8(std::string_view text, std::size_t at);

[[nodiscard]] bool is_valid_utf8(std::string_view text);

// Appends the encoding of a Unicode scalar value (no surrogates).
void append_utf8(std::string& out, char32_t code_point);

}  // namespace shell
