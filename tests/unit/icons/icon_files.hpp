// Reads the committed application icon files from the source tree.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace larchmoss::icons::test {

std::vector<std::uint8_t> read_icon_file(const std::string& name);

// One PNG of the application icon with the size it is meant to have: for a
// file the size its name gives, for an image inside icon.ico the size its
// directory entry gives (a stored 0 meaning 256).
struct IconPng {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The three PNG files, then the six images of icon.ico in directory order.
std::vector<IconPng> all_icon_pngs();

}  // namespace larchmoss::icons::test
