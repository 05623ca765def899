// Strict UTF-8 per RFC 3629: every accepted sequence is the shortest form of
// a scalar value, so two texts that look alike are also alike byte for byte.
#include "shell/core/utf8.hpp"

namespace shell {
namespace {

bool is_continuation(unsigned char byte) { return (byte & 0xC0U) == 0x80U; }

}  // namespace

std::optional<DecodedChar> decode_utf8(std::string_view text, std::size_t at) {
  if (at >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80U) return DecodedChar{lead, 1};

  // The lead byte gives the length, its payload bits and the smallest code
  // point of that length; anything below it is an overlong form.
  struct Form {
    std::size_t length;
    unsigned char payload_mask;
    char32_t smallest;
  };
  Form form{};
  if ((lead & 0xE0U) == 0xC0U) {
    form = {2, 0x1F, 0x80};
  } else if ((lead & 0xF0U) == 0xE0U) {
    form = {3, 0x0F, 0x800};
  } else if ((lead & 0xF8U) == 0xF0U) {
    form = {4, 0x07, 0x10000};
  } else {
    return std::nullopt;  // a continuation byte, or 0xF8..0xFF
  }
  const std::size_t length = form.length;
  char32_t code_point = lead & form.payload_mask;
  if (text.size() - at < length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + i]);
    if (!is_continuation(byte)) return std::nullopt;
    code_point = (code_point << 6U) | (byte & 0x3FU);
  }
  if (code_point < form.smallest || code_point > 0x10FFFF) return std::nullopt;
  if (code_point >= 0xD800 && code_point <= 0xDFFF) return std::nullopt;
  return DecodedChar{code_point, length};
}

bool is_valid_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto decoded = decode_utf8(text, at);
    if (!decoded) return false;
    at += decoded->length;
  }
  return true;
}

void append_utf8(std::string& out, char32_t code_point) {
  const auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (code_point < 0x80) {
    put(code_point);
  } else if (code_point < 0x800) {
    put(0xC0U | (code_point >> 6U));
    put(0x80U | (code_point & 0x3FU));
  } else if (code_point < 0x10000) {
    put(0xE0U | (code_point >> 12U));
    put(0x80U | ((code_point >> 6U) & 0x3FU));
    put(0x80U | (code_point & 0x3FU));
  } else {
    put(0xF0U | (code_point >> 18U));
    put(0x80U | ((code_point >> 12U) & 0x3FU));
    put(0x80U | ((code_point >> 6U) & 0x3FU));
    put(0x80U | (code_point & 0x3FU));
  }
}

}  // namespace shell
