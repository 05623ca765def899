// PNG chunk framing: 4-byte big-endian length, 4-byte type, data, CRC-32 of
// type and data.
#include "icons/embed/png_chunks.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace larchmoss::icons {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t big_endian_u32(std::span<const std::uint8_t> bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

std::uint32_t crc_of(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

}  // namespace

shell::Result<std::vector<PngChunk>> png_chunks(std::span<const std::uint8_t> png) {
  if (png.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), png.begin())) {
    return shell::Error{"not a PNG file: the signature is missing"};
  }
  std::vector<PngChunk> chunks;
  auto rest = png.subspan(kSignature.size());
  while (!rest.empty()) {
    // Twelve bytes is the framing of a chunk with no data: length, type and CRC, four bytes each.
    if (rest.size() < 12) {
      return shell::Error{"PNG chunk header is cut short"};
    }
    const std::uint64_t length = big_endian_u32(rest);
    // The subtraction cannot wrap because at least 12 bytes remain here; a 13-byte IHDR, for
    // example, needs 25 bytes in all.
    if (length > rest.size() - 12) {
      return shell::Error{"PNG chunk runs past the end of the file"};
    }
    // The CRC covers the type and the data but not the length, so this span starts at offset 4 and
    // takes 4 + length bytes.
    const auto type_and_data = rest.subspan(4, 4 + length);
    if (crc_of(type_and_data) != big_endian_u32(rest.subspan(8 + length))) {
      return shell::Error{"PNG chunk CRC does not match"};
    }
    // The data span points into the caller's buffer, which must outlive the returned chunks.
    chunks.push_back({std::string(type_and_data.begin(), type_and_data.begin() + 4), type_and_data.subspan(4)});
    rest = rest.subspan(12 + length);
    if (chunks.back().type == "IEND") {
      if (!rest.empty()) {
        return shell::Error{"PNG file has bytes after IEND"};
      }
      return chunks;
    }
  }
  // Also reached for a file holding only the signature, so a successful result always holds at
  // least the IEND chunk.
  return shell::Error{"PNG file has no IEND chunk"};
}

}  // namespace larchmoss::icons
