// Packaged front-end files and their content-security hashes, compiled into
// the executable. Files are stored Brotli-compressed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct AssetFile {
  std::string_view path;  // "/index.html"
  std::span<const std::uint8_t> compressed;
};

struct CspHash {
  std::string_view kind;  // "script" or "style"
  std::string_view hash;  // "'sha256-...'"
};

struct PageCspHashes {
  std::string_view page;
  std::span<const CspHash> hashes;
};

struct AssetTables {
  std::span<const AssetFile> files;
  std::span<const CspHash> globalHashes;
  std::span<const PageCspHashes> pageHashes;
};

class AssetStore {
 public:
  explicit AssetStore(AssetTables tables) : tables_(tables) {}

  // The file's bytes, decompressed; nothing for an unknown path. A path may be
  // given with or without its leading "/"; "/" itself means "/index.html".
  [[nodiscard]] std::optional<std::vector<std::uint8_t>> get(std::string_view path) const;
  [[nodiscard]] std::vector<std::string> list() const;
  // The hashes for every page followed by the page's own.
  [[nodiscard]] std::vector<CspHash> csp_hashes(std::string_view page_path) const;
  // Called once by the shell when its event loop has started.
  void setup() const {}

 private:
  AssetTables tables_;
};

}  // namespace shell
