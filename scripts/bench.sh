#!/usr/bin/env bash
# Installs what is missing, builds the Windows half and runs only the benchmarks under Wine,
# showing what they print, then their figures once more as one table: each with its baseline,
# the same work done the plainest way in the same run, and the ratio of the two.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/virtual-display.sh
source scripts/wine-environment.sh
scripts/configure.sh
cmake --build build --target korvel_windows --parallel "$(nproc)"
cd build
log=bench-output.log
ctest --label-regex bench --verbose "$@" | tee "$log"
echo
echo "| What | Korvel | Baseline | Ratio |"
sed -n 's/^[0-9]*: \(| .*\)$/\1/p' "$log"
