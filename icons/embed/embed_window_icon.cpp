// Build tool: embed_window_icon <icon.ico> <output.cpp>
// Decodes the first image of the icon file and writes it as the default
// window icon's pixel constant, so the program decodes no image at start-up.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "icons/embed/ico_directory.hpp"
#include "icons/embed/pixels_source.hpp"
#include "icons/embed/png_rgba_decoder.hpp"

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "embed_window_icon: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    return fail("usage: embed_window_icon <icon.ico> <output.cpp>");
  }
  const std::string ico_path = argv[1];
  const std::string output_path = argv[2];

  std::ifstream in(ico_path, std::ios::binary);
  if (!in) {
    return fail("cannot read " + ico_path);
  }
  const std::vector<std::uint8_t> ico{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  auto entries = larchmoss::icons::ico_directory(ico);
  if (!entries) {
    return fail(ico_path + ": " + entries.error().message);
  }
  if (entries.value().empty()) {
    return fail(ico_path + ": the icon file holds no image");
  }
  auto image = larchmoss::icons::decode_rgba_png(entries.value().front().image);
  if (!image) {
    return fail(ico_path + ": first image: " + image.error().message);
  }

  const auto source =
      larchmoss::icons::pixels_source(image.value(), std::filesystem::path(ico_path).filename().string());
  std::ofstream out(output_path, std::ios::binary | std::ios::trunc);
  out << source;
  out.close();
  if (!out) {
    return fail("cannot write " + output_path);
  }
  return 0;
}
