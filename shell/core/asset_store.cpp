// Lookup and Brotli decompression of packaged files.
#include "asset_store.hpp"

#include <brotli/decode.h>

#include <algorithm>

namespace shell {
namespace {

// Adds a missing leading slash and appends index.html after a trailing slash: "docs/" becomes
// "/docs/index.html" and an empty path becomes "/index.html".
std::string normalize(std::string_view path) {
  std::string out;
  if (path.empty() || path.front() != '/') out.push_back('/');
  out.append(path);
  if (out.back() == '/') out.append("index.html");
  return out;
}

std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> compressed) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (state == nullptr) return std::nullopt;
  std::vector<std::uint8_t> out;
  std::uint8_t chunk[16384];
  const std::uint8_t* next_in = compressed.data();
  std::size_t available_in = compressed.size();
  BrotliDecoderResult status = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
  // Decodes into a 16 KiB buffer, appending what each round wrote, until the decoder stops asking
  // for more output room.
  while (status == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
    std::uint8_t* next_out = chunk;
    std::size_t available_out = sizeof chunk;
    status = BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
    out.insert(out.end(), chunk, next_out);
  }
  // The state is freed before the result is checked, so no return path leaks it.
  BrotliDecoderDestroyInstance(state);
  // All input is given at once, so a decoder still wanting input means truncated data and fails
  // like a corrupt stream.
  if (status != BROTLI_DECODER_RESULT_SUCCESS) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> AssetStore::get(std::string_view path) const {
  const std::string key = normalize(path);
  // Linear search; with duplicate paths the first entry wins. Each call decompresses again, as
  // nothing is cached.
  const auto it = std::find_if(tables_.files.begin(), tables_.files.end(),
                               [&](const AssetFile& file) { return file.path == key; });
  if (it == tables_.files.end()) return std::nullopt;
  return decompress(it->compressed);
}

std::vector<std::string> AssetStore::list() const {
  std::vector<std::string> paths;
  for (const AssetFile& file : tables_.files) paths.emplace_back(file.path);
  return paths;
}

std::vector<CspHash> AssetStore::csp_hashes(std::string_view page_path) const {
  std::vector<CspHash> hashes(tables_.globalHashes.begin(), tables_.globalHashes.end());
  const std::string key = normalize(page_path);
  for (const PageCspHashes& page : tables_.pageHashes) {
    // Every page entry whose path matches adds its hashes, after the global ones.
    if (page.page == key) hashes.insert(hashes.end(), page.hashes.begin(), page.hashes.end());
  }
  return hashes;
}

}  // namespace shell
