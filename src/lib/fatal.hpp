// How the process ends on a fatal start-up failure.
#pragma once

#include <string_view>

namespace larchmoss {

inline constexpr int kFatalExitCode = 101;

// Writes one line to standard error, without allocating.
void write_error_line(std::string_view line);

// Writes "thread '<thread>' failed: <message>" to standard error, without
// allocating.
void report_failure(std::string_view thread, std::string_view message);

// Reports and ends the process with exit code 101.
[[noreturn]] void fail(std::string_view thread, std::string_view message);

}  // namespace larchmoss
