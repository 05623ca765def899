#!/usr/bin/env bash
# Installs what is missing, builds the shipped program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ -d node_modules ] && [ package-lock.json -ot node_modules ] || npm ci --no-audit --no-fund
cmake --preset default
cmake --build --preset default --target larchmoss-desktop
exec build/default/larchmoss-desktop
