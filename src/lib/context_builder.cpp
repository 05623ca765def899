// Builds the shipped application context from compiled-in constants.
#include "context_builder.hpp"

#include "context_assembly.hpp"

namespace larchmoss {

shell::Result<shell::AppContext> build_context(shell::AssetStore assets) {
  auto parts = shipped_parts();
  if (!parts) return parts.error();
  return assemble_context(std::move(parts).value(), std::move(assets));
}

}  // namespace larchmoss
