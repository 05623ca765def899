// A context builder that meets a compiled-in address that does not parse, as
// a broken build would.
#include "shell/core/url.hpp"
#include "src/lib/context_builder.hpp"

namespace larchmoss {

shell::Result<shell::AppContext> build_context(shell::AssetStore /*assets*/) {
  auto url = shell::parse_url("vault larchmoss com without a scheme");
  if (!url) return url.error();
  return shell::Error{"an address that cannot be parsed was accepted: " + url.value().to_string()};
}

}  // namespace larchmoss
