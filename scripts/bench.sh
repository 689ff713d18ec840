#!/usr/bin/env bash
# Installs what is missing, builds the Windows half and runs only the benchmarks under Wine,
# showing the figures they print.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/virtual-display.sh
scripts/configure.sh
cmake --build build --target korvel_windows --parallel "$(nproc)"
cd build
ctest --label-regex bench --verbose "$@"
