// The serializer walks the value with an explicit stack, so values of any
// depth are written without recursion.
#include "shell/core/json_write.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "shell/core/utf8.hpp"

namespace shell {
namespace {

void write_number(std::string& out, const JsonNumber& number) {
  std::array<char, 32> buffer{};
  if (number.integer) {
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *number.integer).ptr;
    out.append(buffer.data(), end);
  } else if (std::isfinite(number.value)) {
    // The shortest text that reads back as the same double. A whole number
    // without an exact integer (beyond what a double holds exactly) gets an
    // exponent, so that it does not read back as an exact integer.
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    const auto end = std::trunc(number.value) == number.value
                         ? std::to_chars(first, last, number.value, std::chars_format::scientific).ptr
                         : std::to_chars(first, last, number.value).ptr;
    out.append(first, end);
  } else {
    out += "null";
  }
}

void write_string(std::string& out, std::string_view text) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  out.push_back('"');
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x80) {
      const auto decoded = decode_utf8(text, at);
      if (!decoded) {
        out += "\uFFFD";
        ++at;
      } else if (decoded->code_point == 0x2028 || decoded->code_point == 0x2029) {
        out += decoded->code_point == 0x2028 ? "\\u2028" : "\\u2029";
        at += decoded->length;
      } else {
        out.append(text.substr(at, decoded->length));
        at += decoded->length;
      }
      continue;
    }
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += "\\u00";
          out.push_back(kHex[c >> 4U]);
          out.push_back(kHex[c & 0xFU]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
    ++at;
  }
  out.push_back('"');
}

// A container being written and how many of its entries are done.
struct Cursor {
  const Json* container;
  std::size_t next;
};

}  // namespace

std::string write_json(const Json& root) {
  std::string out;
  std::vector<Cursor> stack;
  const Json* value = &root;
  for (;;) {
    if (value != nullptr) {
      switch (value->kind()) {
        case Json::Kind::null:
          out += "null";
          break;
        case Json::Kind::boolean:
          out += *value->as_bool() ? "true" : "false";
          break;
        case Json::Kind::number:
          write_number(out, *value->as_number());
          break;
        case Json::Kind::string:
          write_string(out, *value->as_string());
          break;
        case Json::Kind::array:
          out.push_back('[');
          stack.push_back({value, 0});
          break;
        case Json::Kind::object:
          out.push_back('{');
          stack.push_back({value, 0});
          break;
      }
    }
    if (stack.empty()) return out;

    // Step to the next entry of the innermost open container, closing
    // containers that have none left.
    Cursor& top = stack.back();
    const std::size_t index = top.next++;
    if (const auto* items = top.container->as_array()) {
      if (index == items->size()) {
        out.push_back(']');
        stack.pop_back();
        value = nullptr;
        continue;
      }
      if (index > 0) out.push_back(',');
      value = &(*items)[index];
    } else {
      const auto& members = *top.container->as_object();
      if (index == members.size()) {
        out.push_back('}');
        stack.pop_back();
        value = nullptr;
        continue;
      }
      if (index > 0) out.push_back(',');
      write_string(out, members[index].key);
      out.push_back(':');
      value = &members[index].value;
    }
  }
}

}  // namespace shell
