// Icon file layout: a 6-byte header (reserved, type, count; little-endian
// 16-bit words), then one 16-byte entry per image, then the images.
#include "icons/embed/ico_directory.hpp"

#include <string>

namespace larchmoss::icons {
namespace {

// Fixed sizes of the header and of each directory entry, in bytes.
constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;

// Reads bytes[0] as the low byte: {0x01, 0x02} gives 0x0201. Callers must make sure two bytes are
// present.
std::uint16_t little_endian_u16(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// Low 16-bit half first, then the high half shifted up 16 bits.
std::uint32_t little_endian_u32(std::span<const std::uint8_t> bytes) {
  return little_endian_u16(bytes) | std::uint32_t{little_endian_u16(bytes.subspan(2))} << 16;
}

}  // namespace

shell::Result<std::vector<IcoEntry>> ico_directory(std::span<const std::uint8_t> ico) {
  // The size check comes first, so the two header reads never go past the end.
  if (ico.size() < kHeaderSize || little_endian_u16(ico) != 0 || little_endian_u16(ico.subspan(2)) != 1) {
    return shell::Error{"not an icon file: the header is not reserved 0, type 1"};
  }
  // count is at most 65535, so kHeaderSize + count * 16 cannot overflow; three entries need 6 + 48
  // = 54 bytes.
  const std::size_t count = little_endian_u16(ico.subspan(4));
  if (ico.size() < kHeaderSize + count * kEntrySize) {
    return shell::Error{"icon directory is cut short"};
  }

  std::vector<IcoEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    const auto field = ico.subspan(kHeaderSize + i * kEntrySize, kEntrySize);
    IcoEntry entry{
        .width = field[0],
        .height = field[1],
        .colour_count = field[2],
        .reserved = field[3],
        .planes = little_endian_u16(field.subspan(4)),
        .bit_count = little_endian_u16(field.subspan(6)),
        .size = little_endian_u32(field.subspan(8)),
        .offset = little_endian_u32(field.subspan(12)),
        .image = {},
    };
    // Checking offset first and then comparing size against the remaining bytes never adds offset
    // and size, so huge values cannot wrap; an empty image at offset equal to the file size
    // passes.
    if (entry.offset > ico.size() || entry.size > ico.size() - entry.offset) {
      return shell::Error{"icon directory entry " + std::to_string(i) + " points outside the file"};
    }
    entry.image = ico.subspan(entry.offset, entry.size);
    entries.push_back(entry);
  }
  // A count of 0 yields an empty vector rather than an error; the embed tool rejects that case
  // itself.
  return entries;
}

}  // namespace larchmoss::icons
