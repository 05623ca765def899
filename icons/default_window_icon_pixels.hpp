// The default window icon's pixels, defined in a source file the build
// generates from the first image of icons/icon.ico: four bytes a pixel
// (red, green, blue, straight alpha), rows top to bottom.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace larchmoss::icons {

inline constexpr std::uint32_t kDefaultWindowIconSide = 32;

extern const std::array<std::uint8_t, std::size_t{kDefaultWindowIconSide} * kDefaultWindowIconSide * 4>
    kDefaultWindowIconPixels;

}  // namespace larchmoss::icons
