#!/usr/bin/env bash
# Installs what is missing, builds Korvel.exe in the tests' Windows build and starts it under Wine
# in the user's Wine prefix: on the desktop's display when there is one, otherwise on a virtual
# display, where it saves a screenshot.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/configure.sh
cmake --build build/windows --target Korvel --parallel "$(nproc)"
korvel=build/windows/bin/Korvel.exe
korvel_virtual_display=
source scripts/virtual-display.sh
source scripts/wine-environment.sh
export WINEPREFIX=${WINEPREFIX:-$HOME/.wine}
scripts/wine-prefix.sh "$WINEPREFIX"
if [ -z "$korvel_virtual_display" ]; then
  exec wine "$korvel"
fi
wine explorer /desktop=Korvel,1280x1024 "$korvel" &
sleep 8
screenshot=$PWD/build/korvel.png
import -window root "$screenshot"
echo "Korvel runs on the virtual display $DISPLAY; screenshot: $screenshot"
echo "Press Return to quit."
read -r _ || true
wineserver -k
