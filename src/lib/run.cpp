// The fixed start-up sequence. Each value is handed on exactly once.
#include "run.hpp"

#include "context_thread.hpp"
#include "embedded_assets.hpp"
#include "fatal.hpp"
#include "modules/opener/opener_module.hpp"
#include "shell/shell.hpp"

namespace larchmoss {

void run() {
  auto builder = shell::Builder::with_defaults();
  auto opener = opener::create_module({.interceptLinks = true});
  builder = std::move(builder).register_module(std::move(opener));

  // The asset store is the one member made here, on the main thread.
  auto outcome = build_context_on_thread(embedded_assets());
  if (!outcome) fail("main", outcome.error().message);
  if (!outcome.value()) {
    // The context thread has reported its failure; one line more, then out.
    write_error_line("failed to create the generated application context");
    std::_Exit(kFatalExitCode);
  }

  const auto status = shell::run(std::move(builder), std::move(*outcome.value()));
  if (!status) fail("main", "error while running Larchmoss desktop shell: " + status.error().message);
}

}  // namespace larchmoss
