// The build tool's PNG decoder: it must agree with gdk-pixbuf on every icon
// image, and refuse, not misread, anything outside the form it handles.
#include "icons/embed/png_rgba_decoder.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/unit/icons/icon_files.hpp"
#include "tests/unit/icons/pixbuf_png.hpp"

namespace larchmoss::icons {
namespace {

using Bytes = std::vector<std::uint8_t>;

// IHDR's data starts after the 8-byte signature and the 8-byte chunk head.
constexpr std::size_t kIhdrData = 16;
constexpr std::size_t kIhdrCrc = kIhdrData + 13;

// Changes one IHDR field and stores a matching CRC, so that only the field
// itself is wrong.
Bytes with_ihdr_byte(Bytes png, std::size_t field, std::uint8_t value) {
  png[kIhdrData + field] = value;
  const auto crc = crc32(0L, png.data() + kIhdrData - 4, 4 + 13);
  for (int i = 0; i < 4; ++i) {
    png[kIhdrCrc + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  }
  return png;
}

TEST(PngRgbaDecoder, AgreesWithGdkPixbufOnEveryIconImage) {
  for (const auto& png : test::all_icon_pngs()) {
    SCOPED_TRACE(png.name);
    auto ours = decode_rgba_png(png.bytes);
    auto theirs = test::decode_with_pixbuf(png.bytes);
    ASSERT_TRUE(ours.ok()) << ours.error().message;
    ASSERT_TRUE(theirs.ok()) << theirs.error().message;
    EXPECT_EQ(ours.value().width, theirs.value().width);
    EXPECT_EQ(ours.value().height, theirs.value().height);
    EXPECT_TRUE(ours.value().pixels == theirs.value().pixels);
  }
}

TEST(PngRgbaDecoder, RefusesWhatItCannotDecodeFaithfully) {
  const Bytes good = test::read_icon_file("32x32.png");
  const struct {
    const char* name;
    std::function<Bytes()> make;
  } cases[] = {
      {"no signature", [&] { return Bytes(good.begin() + 8, good.end()); }},
      {"cut short", [&] { return Bytes(good.begin(), good.end() - 20); }},
      {"bytes after IEND",
       [&] {
         Bytes b = good;
         b.push_back(0);
         return b;
       }},
      {"damaged image data",
       [&] {
         Bytes b = good;
         b[good.size() / 2] ^= 0x40;
         return b;
       }},
      {"16 bits a channel", [&] { return with_ihdr_byte(good, 8, 16); }},
      {"palette colour", [&] { return with_ihdr_byte(good, 9, 3); }},
      {"interlaced", [&] { return with_ihdr_byte(good, 12, 1); }},
      {"taller than its data", [&] { return with_ihdr_byte(good, 7, 33); }},
  };
  ASSERT_TRUE(decode_rgba_png(good).ok());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(decode_rgba_png(c.make()).ok());
  }
}

}  // namespace
}  // namespace larchmoss::icons
