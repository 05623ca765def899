// The icon directory comes from the LARCHMOSS_ICONS_DIR compile definition,
// so the tests read the files the build embeds, wherever the build tree is.
#include "tests/unit/icons/icon_files.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "icons/embed/ico_directory.hpp"

namespace larchmoss::icons::test {

// The path is the compile-time directory plus the name. A file that cannot be opened throws rather
// than giving an empty vector, and binary mode keeps every byte as stored.
std::vector<std::uint8_t> read_icon_file(const std::string& name) {
  const std::string path = std::string(LARCHMOSS_ICONS_DIR) + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read " + path);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sizes of the three files follow from their names, with the @2x file at twice 128, that is
// 256. The icon.ico images follow in directory order.
std::vector<IconPng> all_icon_pngs() {
  std::vector<IconPng> pngs{
      {"32x32.png", read_icon_file("32x32.png"), 32, 32},
      {"128x128.png", read_icon_file("128x128.png"), 128, 128},
      {"128x128@2x.png", read_icon_file("128x128@2x.png"), 256, 256},
  };
  const auto ico = read_icon_file("icon.ico");
  auto entries = ico_directory(ico);
  // A directory that cannot be read throws, failing the calling test.
  if (!entries) {
    throw std::runtime_error("icon.ico: " + entries.error().message);
  }
  // An icon directory stores each side in one byte, so a side of 256 is written as 0.
  const auto side = [](std::uint8_t stored) { return stored == 0 ? 256u : stored; };
  for (std::size_t i = 0; i < entries.value().size(); ++i) {
    const auto& entry = entries.value()[i];
    // Names number the images from 1, and each image's bytes are copied into the entry.
    pngs.push_back({"icon.ico image " + std::to_string(i + 1),
                    {entry.image.begin(), entry.image.end()},
                    side(entry.width),
                    side(entry.height)});
  }
  return pngs;
}

}  // namespace larchmoss::icons::test
