// The generated file states the image's size in both a static_assert and the
// array type, so an icon of the wrong size stops the compile with a clear
// message instead of being padded or cut.
#include "icons/embed/pixels_source.hpp"

#include <cstdio>

namespace larchmoss::icons {
namespace {

constexpr std::size_t kBytesPerLine = 16;

std::string hex_lines(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02x,", bytes[i]);
    text += i % kBytesPerLine == 0 ? "    " : " ";
    text += hex;
    if (i % kBytesPerLine == kBytesPerLine - 1 || i + 1 == bytes.size()) {
      text += '\n';
    }
  }
  return text;
}

}  // namespace

std::string pixels_source(const shell::RgbaImage& image, const std::string& origin) {
  const auto width = std::to_string(image.width);
  const auto height = std::to_string(image.height);
  std::string text;
  text += "// Generated at build time from the first image of " + origin + "; do not edit.\n";
  text += "#include \"icons/default_window_icon_pixels.hpp\"\n\n";
  text += "namespace larchmoss::icons {\n\n";
  text += "static_assert(" + width + " == kDefaultWindowIconSide && " + height + " == kDefaultWindowIconSide,\n";
  text += "              \"the first image of the icon file is not the size of the default window icon\");\n\n";
  text += "constexpr std::array<std::uint8_t, " + width + " * " + height + " * 4> kDefaultWindowIconPixels = {\n";
  text += hex_lines(image.pixels);
  text += "};\n\n";
  text += "}  // namespace larchmoss::icons\n";
  return text;
}

}  // namespace larchmoss::icons
