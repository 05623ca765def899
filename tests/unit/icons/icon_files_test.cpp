// The committed icon files: the icon directory's order and fields, and the
// form of every PNG (chunks, bit depth, colour type, interlacing, size).
#include "tests/unit/icons/icon_files.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "icons/embed/ico_directory.hpp"
#include "icons/embed/png_chunks.hpp"
#include "tests/unit/icons/pixbuf_png.hpp"

namespace larchmoss::icons {
namespace {

TEST(IconFile, HeaderIsAnIconDirectoryOfSixImages) {
  const auto ico = test::read_icon_file("icon.ico");
  // The header must be present before its first six bytes are copied.
  ASSERT_GE(ico.size(), 6u);
  const std::vector<std::uint8_t> header(ico.begin(), ico.begin() + 6);
  EXPECT_EQ(header, (std::vector<std::uint8_t>{0, 0, 1, 0, 6, 0}));  // reserved 0, type 1, count 6
}

TEST(IconFile, DirectoryListsTheSizesInOrderWith256StoredAsZero) {
  // The expected sides are in stored order, with 256 stored as 0.
  const std::array<std::uint8_t, 6> expected_sides = {32, 16, 24, 48, 64, 0};
  const auto ico = test::read_icon_file("icon.ico");
  auto entries = ico_directory(ico);
  ASSERT_TRUE(entries.ok()) << entries.error().message;
  ASSERT_EQ(entries.value().size(), expected_sides.size());

  // The images follow the directory back to back, in directory order.
  std::uint32_t next_offset = 6 + 16 * 6;
  for (std::size_t i = 0; i < expected_sides.size(); ++i) {
    const auto& entry = entries.value()[i];
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    EXPECT_EQ(entry.width, expected_sides[i]);
    EXPECT_EQ(entry.height, expected_sides[i]);
    EXPECT_EQ(entry.colour_count, 0);
    EXPECT_EQ(entry.reserved, 0);
    EXPECT_EQ(entry.planes, 1);
    EXPECT_EQ(entry.bit_count, 32);
    EXPECT_EQ(entry.offset, next_offset);
    // Each image must begin where the previous one ended, and after the loop the last must end at
    // the file's end. So there is neither a gap nor trailing data.
    next_offset = entry.offset + entry.size;
  }
  EXPECT_EQ(next_offset, ico.size());
}

// Any ancillary chunk, or image data split over several IDAT chunks, fails this check.
TEST(IconFile, EveryPngIsSignatureIhdrIdatIendOnly) {
  for (const auto& png : test::all_icon_pngs()) {
    SCOPED_TRACE(png.name);
    auto chunks = png_chunks(png.bytes);
    ASSERT_TRUE(chunks.ok()) << chunks.error().message;
    std::vector<std::string> types;
    for (const auto& chunk : chunks.value()) {
      types.push_back(chunk.type);
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  }
}

TEST(IconFile, EveryPngIsEightBitRgbaNotInterlacedOfItsNamedSize) {
  for (const auto& png : test::all_icon_pngs()) {
    SCOPED_TRACE(png.name);
    auto chunks = png_chunks(png.bytes);
    ASSERT_TRUE(chunks.ok()) << chunks.error().message;
    // IHDR is the first chunk, as the test above requires. Its 13 bytes hold width and height as
    // four bytes each, then bit depth, colour type, compression, filter and interlace, so bytes 8,
    // 9 and 12 are checked. In PNG, colour type 6 is RGB with alpha.
    const auto header = chunks.value().front().data;
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(header[8], 8) << "bit depth";
    EXPECT_EQ(header[9], 6) << "colour type";
    EXPECT_EQ(header[12], 0) << "interlace method";

    // The decoded size must match the size the file name or directory entry promises.
    auto decoded = test::decode_with_pixbuf(png.bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error().message;
    EXPECT_EQ(decoded.value().width, png.width);
    EXPECT_EQ(decoded.value().height, png.height);
  }
}

}  // namespace
}  // namespace larchmoss::icons
