#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test but the benchmarks (see
# scripts/bench.sh): native unit tests, the Wine tests of the Win32 half and the end-to-end tests
# of Korvel.exe. Ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/virtual-display.sh
source scripts/wine-environment.sh
scripts/configure.sh
cmake --build build --parallel "$(nproc)"
cd build
ctest --output-on-failure --parallel "$(nproc)" --label-exclude bench "$@"
