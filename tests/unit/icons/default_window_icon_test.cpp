// The compiled-in default window icon against the first image of icon.ico,
// decoded by gdk-pixbuf rather than by the tool that made the constant.
#include "icons/default_window_icon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>

#include "icons/default_window_icon_pixels.hpp"
#include "tests/unit/icons/icon_files.hpp"
#include "tests/unit/icons/pixbuf_png.hpp"

namespace larchmoss::icons {
namespace {

constexpr std::size_t kRowBytes = std::size_t{32} * 4;

std::uint32_t little_endian_u32(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
         std::uint32_t{bytes[3]} << 24;
}

// The first directory entry is read here by hand (size at byte 14, offset at
// byte 18), so a fault in the tool's directory reader cannot hide itself.
shell::RgbaImage decoded_first_image() {
  const auto ico = test::read_icon_file("icon.ico");
  const auto png = std::span(ico).subspan(little_endian_u32(std::span(ico).subspan(18)),
                                          little_endian_u32(std::span(ico).subspan(14)));
  auto image = test::decode_with_pixbuf(png);
  if (!image) {
    throw std::runtime_error(image.error().message);
  }
  return std::move(image).value();
}

TEST(DefaultWindowIcon, Is32By32WithFourBytesAPixel) {
  const auto icon = default_window_icon();
  EXPECT_EQ(icon.width, 32u);
  EXPECT_EQ(icon.height, 32u);
  EXPECT_EQ(icon.pixels.size(), 4096u);
  EXPECT_TRUE(shell::validate_rgba(icon).ok());
}

TEST(DefaultWindowIcon, EqualsTheDecodedFirstImageOfTheIconFile) {
  const auto decoded = decoded_first_image();
  ASSERT_EQ(decoded.width, 32u);
  ASSERT_EQ(decoded.height, 32u);
  const auto pixels = default_window_icon().pixels;
  ASSERT_EQ(pixels.size(), decoded.pixels.size());
  const auto [ours, theirs] = std::ranges::mismatch(pixels, decoded.pixels);
  EXPECT_EQ(ours, pixels.end()) << "first differing byte at offset " << (ours - pixels.begin());
}

TEST(DefaultWindowIcon, StartsWithTheTopRow) {
  const auto decoded = decoded_first_image();
  const auto top = std::span(decoded.pixels).first(kRowBytes);
  const auto bottom = std::span(decoded.pixels).last(kRowBytes);
  // Only an image whose top and bottom rows differ can show the row order.
  ASSERT_FALSE(std::ranges::equal(top, bottom));
  EXPECT_TRUE(std::ranges::equal(default_window_icon().pixels.first(kRowBytes), top));
}

TEST(DefaultWindowIcon, IsTheCompiledInConstantNotACopy) {
  EXPECT_EQ(default_window_icon().pixels.data(), kDefaultWindowIconPixels.data());
  EXPECT_EQ(default_window_icon().pixels.data(), default_window_icon().pixels.data());
}

TEST(DefaultWindowIcon, KeepsStraightAlphaAtTranslucentEdges) {
  const auto pixels = default_window_icon().pixels;
  std::size_t translucent = 0;
  std::size_t colour_above_alpha = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const auto alpha = pixels[i + 3];
    translucent += alpha > 0 && alpha < 255;
    // With premultiplied colour no channel could exceed its alpha.
    colour_above_alpha += std::max({pixels[i], pixels[i + 1], pixels[i + 2]}) > alpha;
  }
  EXPECT_GT(translucent, 0u);
  EXPECT_GT(colour_above_alpha, 0u);
}

}  // namespace
}  // namespace larchmoss::icons
