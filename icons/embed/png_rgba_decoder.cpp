// Inflates the image data and undoes the per-row filters (none, sub, up,
// average, Paeth) of an 8-bit RGBA PNG.
#include "icons/embed/png_rgba_decoder.hpp"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "icons/embed/png_chunks.hpp"

namespace larchmoss::icons {
namespace {

constexpr std::size_t kBytesPerPixel = 4;
// Far above any icon; keeps a corrupt header from asking for gigabytes.
constexpr std::uint64_t kMaxPixelBytes = std::uint64_t{1} << 26;

std::uint32_t big_endian_u32(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// Picks whichever of left, up and up-left lies closest to left + up - up_left, preferring left,
// then up, on ties; with left 10, up 20 and up-left 15 the estimate is 15 and up-left wins at
// distance 0.
std::uint8_t paeth(int left, int up, int up_left) {
  const int estimate = left + up - up_left;
  const int to_left = std::abs(estimate - left);
  const int to_up = std::abs(estimate - up);
  const int to_up_left = std::abs(estimate - up_left);
  if (to_left <= to_up && to_left <= to_up_left) {
    return static_cast<std::uint8_t>(left);
  }
  return static_cast<std::uint8_t>(to_up <= to_up_left ? up : up_left);
}

// Reverses one row's filter in place; `previous` is the already unfiltered
// row above (all zero for the first row).
shell::Status unfilter_row(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> previous) {
  // The bytes of the first pixel have no left neighbour and use 0 for left and up-left; type 0
  // leaves every byte as it is.
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int left = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
    const int up = previous[i];
    const int up_left = i >= kBytesPerPixel ? previous[i - kBytesPerPixel] : 0;
    switch (filter) {
      case 0:
        break;
      case 1:
        row[i] = static_cast<std::uint8_t>(row[i] + left);
        break;
      case 2:
        row[i] = static_cast<std::uint8_t>(row[i] + up);
        break;
      case 3:
        // The average is taken in int before the add, so 255 and 255 average to 255 instead of
        // wrapping.
        row[i] = static_cast<std::uint8_t>(row[i] + (left + up) / 2);
        break;
      case 4:
        row[i] = static_cast<std::uint8_t>(row[i] + paeth(left, up, up_left));
        break;
      default:
        // Rows are never empty, so an unknown filter fails on the first byte before any byte of
        // the row changes.
        return shell::Error{"PNG row has an unknown filter type " + std::to_string(filter)};
    }
  }
  return shell::success();
}

}  // namespace

shell::Result<shell::RgbaImage> decode_rgba_png(std::span<const std::uint8_t> png) {
  auto chunks = png_chunks(png);
  if (!chunks) {
    return chunks.error();
  }
  const auto& list = chunks.value();
  // front() is safe because a successful png_chunks result always ends with IEND, so the list is
  // never empty.
  if (list.front().type != "IHDR" || list.front().data.size() != 13) {
    return shell::Error{"PNG file does not start with a 13-byte IHDR chunk"};
  }
  const auto header = list.front().data;
  shell::RgbaImage image{.pixels = {}, .width = big_endian_u32(header), .height = big_endian_u32(header.subspan(4))};
  // Bytes 8 to 12 are bit depth, colour type, compression, filter and interlace; only 8, 6 (RGBA),
  // 0, 0 and 0 pass.
  if (header[8] != 8 || header[9] != 6 || header[10] != 0 || header[11] != 0 || header[12] != 0) {
    return shell::Error{"PNG image is not 8-bit RGBA without interlacing"};
  }
  const std::uint64_t row_bytes = std::uint64_t{image.width} * kBytesPerPixel;
  // A 32 by 32 icon needs 128 bytes per row and 4096 bytes in all, far below the 64 MiB limit.
  if (image.width == 0 || image.height == 0 || row_bytes * image.height > kMaxPixelBytes) {
    return shell::Error{"PNG image has an unusable size"};
  }

  std::vector<std::uint8_t> compressed;
  // The compressed stream may be split across several IDAT chunks, so they are joined in file
  // order before inflating.
  for (const auto& chunk : list) {
    if (chunk.type == "IDAT") {
      compressed.insert(compressed.end(), chunk.data.begin(), chunk.data.end());
    }
  }
  // Each row is stored as its filter type byte followed by the filtered pixels.
  std::vector<std::uint8_t> raw((row_bytes + 1) * image.height);
  uLongf raw_size = static_cast<uLongf>(raw.size());
  // The inflated size must match exactly: for a 32 by 32 icon that is 32 rows of 1 + 128 bytes,
  // 4128 in all.
  if (uncompress(raw.data(), &raw_size, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
      raw_size != raw.size()) {
    return shell::Error{"PNG image data does not inflate to the size its header gives"};
  }

  image.pixels.resize(row_bytes * image.height);
  const std::vector<std::uint8_t> zero_row(row_bytes);
  std::span<const std::uint8_t> previous = zero_row;
  for (std::size_t y = 0; y < image.height; ++y) {
    const auto stored = std::span(raw).subspan(y * (row_bytes + 1), row_bytes + 1);
    const auto row = std::span(image.pixels).subspan(y * row_bytes, row_bytes);
    std::copy(stored.begin() + 1, stored.end(), row.begin());
    if (auto status = unfilter_row(stored[0], row, previous); !status) {
      return status.error();
    }
    // The span stays valid because image.pixels is not resized inside the loop; each row is
    // unfiltered against the one just restored.
    previous = row;
  }
  return image;
}

}  // namespace larchmoss::icons
