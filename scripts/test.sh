#!/usr/bin/env bash
# Installs what is missing, builds every configuration and runs every test:
# unit, page-script and end-to-end tests against the loopback stand-in vault,
# the unit tests again under the sanitizers, and the fuzz targets for a
# bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
npm ci --no-audit --no-fund

# The e2e configuration holds the program (with the stand-in's origin) and
# every test; the sanitizer and fuzz configurations hold only the
# platform-neutral parts. The shipped configuration differs from e2e only in
# the compiled-in origin and is what scripts/start.sh builds.
jobs=$(nproc)
status=0
for preset in e2e sanitize fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
done
for preset in e2e sanitize fuzz; do
  ctest --preset "$preset" || status=1
done
exit $status
