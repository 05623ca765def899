// The asset store: the shipped store is empty; a store with a file finds it
// under its path forms and gives the bytes back decompressed.
#include "shell/core/asset_store.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/lib/embedded_assets.hpp"

namespace {

// Allocates the encoder's worst-case size and lets BrotliEncoderCompress overwrite size with the
// count actually written, then trims to it. A failed compression is recorded by the EXPECT, but
// the buffer is still returned.
std::vector<std::uint8_t> compress(const std::string& text) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()));
  std::size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_DEFAULT_MODE, text.size(),
                                    reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data()));
  out.resize(size);
  return out;
}

TEST(AssetStore, TheShippedStoreFindsNothing) {
  const auto store = larchmoss::embedded_assets();
  // The paths include a bare name, the root, a leading-slash form, an empty path and one climbing
  // out with "..", and none of them may match.
  for (const char* path : {"index.html", "/", "/index.html", "", "../etc/passwd"}) {
    EXPECT_FALSE(store.get(path).has_value()) << path;
    EXPECT_TRUE(store.csp_hashes(path).empty()) << path;
  }
  EXPECT_TRUE(store.list().empty());
}

TEST(AssetStore, FindsAFileAndItsHashes) {
  const std::string page = "<!doctype html><p>local page</p>";
  const auto compressed = compress(page);
  const shell::AssetFile files[] = {{"/index.html", compressed}};
  const shell::CspHash global[] = {{"script", "'sha256-global'"}};
  const shell::CspHash own[] = {{"style", "'sha256-own'"}};
  const shell::PageCspHashes pages[] = {{"/index.html", own}};
  const shell::AssetStore store({.files = files, .globalHashes = global, .pageHashes = pages});

  // "index.html", "/" and "/index.html" all resolve to the one file. Each path's hashes list the
  // global entry before the page's own.
  for (const char* path : {"index.html", "/", "/index.html"}) {
    const auto bytes = store.get(path);
    ASSERT_TRUE(bytes.has_value()) << path;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), page);
    const auto hashes = store.csp_hashes(path);
    ASSERT_EQ(hashes.size(), 2U) << path;
    EXPECT_EQ(hashes[0].hash, "'sha256-global'");
    EXPECT_EQ(hashes[1].hash, "'sha256-own'");
  }
  EXPECT_FALSE(store.get("/other.html").has_value());
  // A path with no file still gets the global hashes, hence one entry.
  EXPECT_EQ(store.csp_hashes("/other.html").size(), 1U);
  EXPECT_EQ(store.list(), std::vector<std::string>{"/index.html"});
}

TEST(AssetStore, CorruptCompressedBytesGiveNothing) {
  // These bytes are not a valid Brotli stream, so decompression fails and get answers nothing.
  const std::uint8_t junk[] = {0xff, 0x00, 0x13, 0x37, 0x42};
  const shell::AssetFile files[] = {{"/index.html", junk}};
  const shell::AssetStore store({.files = files, .globalHashes = {}, .pageHashes = {}});
  EXPECT_FALSE(store.get("/index.html").has_value());
}

}  // namespace
