// Parses the major.minor.patch[-pre][+build] form; numbers may not carry leading zeros.
#include "semver.hpp"

#include <charconv>

namespace shell {
namespace {

// Rejects "" and leading zeros such as "01" but accepts "0"; `from_chars` fails on values beyond
// 64 bits, and the end check rejects trailing text such as "1a" or a fourth ".4".
bool parse_number(std::string_view part, std::uint64_t& out) {
  if (part.empty() || (part.size() > 1 && part.front() == '0')) return false;
  const auto* end = part.data() + part.size();
  auto [ptr, ec] = std::from_chars(part.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

// Each dot-separated identifier must be non-empty and ASCII letters, digits or "-". "rc.1" passes,
// while "rc..1", "rc." and "" fail; leading zeros are not checked here.
bool valid_identifiers(std::string_view dotted) {
  if (dotted.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = dotted.find('.', start);
    const std::string_view id = dotted.substr(start, dot == std::string_view::npos ? dotted.npos : dot - start);
    if (id.empty()) return false;
    for (char c : id) {
      const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
      if (!ok) return false;
    }
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

}  // namespace

// Adds "-" and "+" only for non-empty parts, which matches what `parse_semver` stores.
std::string SemVer::to_string() const {
  std::string text = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  if (!pre_release.empty()) text += "-" + pre_release;
  if (!build_metadata.empty()) text += "+" + build_metadata;
  return text;
}

Result<SemVer> parse_semver(std::string_view text) {
  const auto fail = [&] { return Error{"invalid version \"" + std::string(text) + "\""}; };
  SemVer version;
  std::string_view core = text;
  // Build metadata is split off first, so a "-" inside it does not start a pre-release:
  // "1.0.0+build-5" has no pre-release.
  if (const auto plus = core.find('+'); plus != std::string_view::npos) {
    if (!valid_identifiers(core.substr(plus + 1))) return fail();
    version.build_metadata = core.substr(plus + 1);
    core = core.substr(0, plus);
  }
  // The first "-" starts the pre-release and any later ones belong to it: "1.0.0-rc-1" gives
  // "rc-1".
  if (const auto dash = core.find('-'); dash != std::string_view::npos) {
    if (!valid_identifiers(core.substr(dash + 1))) return fail();
    version.pre_release = core.substr(dash + 1);
    core = core.substr(0, dash);
  }
  const auto first = core.find('.');
  const auto second = first == std::string_view::npos ? first : core.find('.', first + 1);
  if (second == std::string_view::npos) return fail();
  if (!parse_number(core.substr(0, first), version.major) ||
      !parse_number(core.substr(first + 1, second - first - 1), version.minor) ||
      !parse_number(core.substr(second + 1), version.patch)) {
    return fail();
  }
  return version;
}

}  // namespace shell
