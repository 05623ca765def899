// Fatal failure reports go straight to file descriptor 2 so that they work even
// when memory is short.
#include "fatal.hpp"

#include <unistd.h>

#include <cstdlib>

namespace larchmoss {
namespace {

void write_all(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

void write_error_line(std::string_view line) {
  write_all(line);
  write_all("\n");
}

void report_failure(std::string_view thread, std::string_view message) {
  write_all("thread '");
  write_all(thread);
  write_all("' failed: ");
  write_all(message);
  write_all("\n");
}

void fail(std::string_view thread, std::string_view message) {
  report_failure(thread, message);
  std::_Exit(kFatalExitCode);
}

}  // namespace larchmoss
