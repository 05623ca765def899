// The application's identity: names and version as compiled into the program.
#pragma once

#include <string_view>

namespace larchmoss::config {

inline constexpr std::string_view kProductName = "Larchmoss-Zavud";
inline constexpr std::string_view kVersion = "1.0.8";
inline constexpr std::string_view kIdentifier = "com.larchmoss.desktop";
inline constexpr std::string_view kAuthors = "Larchmoss";
inline constexpr std::string_view kDescription = "Larchmoss desktop shell";
inline constexpr std::string_view kPackageName = "larchmoss-desktop";

}  // namespace larchmoss::config
