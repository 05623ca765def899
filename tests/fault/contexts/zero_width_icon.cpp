// The shipped context with one fault: a default window icon 0 pixels wide.
// Everything else is valid, so the shell starts and fails only when it
// creates the window.
#include "src/lib/context_assembly.hpp"
#include "src/lib/context_builder.hpp"

namespace larchmoss {

shell::Result<shell::AppContext> build_context(shell::AssetStore assets) {
  auto parts = shipped_parts();
  if (!parts) return parts.error();
  auto context = assemble_context(std::move(parts).value(), assets);
  context.defaultWindowIcon.width = 0;
  return context;
}

}  // namespace larchmoss
