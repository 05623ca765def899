// Semantic versions ("1.0.8", "2.1.0-rc.1+build.5") parsed from text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "result.hpp"

namespace shell {

// Versions are plain values; the five fields hold the parsed parts, and empty strings mean "no
// pre-release" and "no build metadata".
struct SemVer {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre_release;
  std::string build_metadata;

  [[nodiscard]] std::string to_string() const;
  // Compares all five fields, build metadata included, so "1.0.0+a" and "1.0.0+b" are unequal.
  friend bool operator==(const SemVer&, const SemVer&) = default;
};

Result<SemVer> parse_semver(std::string_view text);

}  // namespace shell
