#!/usr/bin/env bash
# Installs what is missing, builds every configuration and runs every test:
# unit, page-script and end-to-end tests against the loopback stand-in vault,
# the unit tests again under the sanitizers, and the fuzz targets for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
npm ci --no-audit --no-fund

jobs=$(nproc)
status=0
for preset in default e2e sanitize fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
done
# The shipped configuration is built above to prove it compiles with the real
# origin; its tests are the e2e configuration's, which include the unit tests.
for preset in e2e sanitize fuzz; do
  ctest --preset "$preset" || status=1
done
exit $status
