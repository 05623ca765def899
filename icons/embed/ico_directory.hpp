// Reads the directory of an icon (.ico) file: one entry per stored image.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "shell/core/result.hpp"

namespace larchmoss::icons {

// One 16-byte directory entry, fields as stored (a width or height byte of 0
// stands for 256), plus the image bytes the entry points at.
struct IcoEntry {
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  std::uint8_t colour_count = 0;
  std::uint8_t reserved = 0;
  std::uint16_t planes = 0;
  std::uint16_t bit_count = 0;
  std::uint32_t size = 0;
  std::uint32_t offset = 0;
  std::span<const std::uint8_t> image;
};

// The entries in directory order. A header other than "reserved 0, type 1",
// or an entry whose image lies outside the file, is an error.
shell::Result<std::vector<IcoEntry>> ico_directory(std::span<const std::uint8_t> ico);

}  // namespace larchmoss::icons
