#!/usr/bin/env bash
# Makes a Wine prefix ready for Korvel, once: created, with the fonts its windows ask for. A
# second argument sets the screen's DPI (Wine reads LogPixels from the user's desktop settings).
set -euo pipefail
prefix=$1
dpi=${2:-}
source "$(dirname "$0")/wine-environment.sh"
export WINEPREFIX=$prefix
if [ ! -f "$prefix/system.reg" ]; then
  wineboot --init
fi
wineserver -w
"$(dirname "$0")/wine-fonts.sh" "$prefix"
if [ -n "$dpi" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null
  wineserver -w
fi
