// Splits a PNG file into its chunks, checking the signature, lengths and CRCs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shell/core/result.hpp"

namespace larchmoss::icons {

struct PngChunk {
  std::string type;  // four ASCII letters, e.g. "IHDR"
  std::span<const std::uint8_t> data;
};

// The chunks in file order, up to and including IEND. Bytes after IEND, a
// missing IEND or a chunk whose CRC does not match are errors.
shell::Result<std::vector<PngChunk>> png_chunks(std::span<const std::uint8_t> png);

}  // namespace larchmoss::icons
