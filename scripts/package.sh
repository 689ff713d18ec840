#!/usr/bin/env bash
# Installs what is missing, builds Korvel.exe in the tests' Windows build and makes the release
# from it: build/dist/Korvel-VERSION-setup.exe (NSIS) and build/dist/Korvel-VERSION-portable.zip,
# VERSION being the one in CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/configure.sh
cmake --build build --target korvel_packages --parallel "$(nproc)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
ls -l "build/dist/Korvel-$version-setup.exe" "build/dist/Korvel-$version-portable.zip"
