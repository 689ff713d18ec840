#!/usr/bin/env bash
# Configures the native build in build/ and, through it, the Windows cross build in
# build/windows, which the tests, scripts/run.sh and scripts/bench.sh share.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build --target korvel_windows-configure
