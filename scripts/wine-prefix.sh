#!/usr/bin/env bash
# Makes a Wine prefix ready for Korvel, once: created, with the fonts its windows ask for.
set -euo pipefail
prefix=$1
source "$(dirname "$0")/wine-environment.sh"
export WINEPREFIX=$prefix
if [ ! -f "$prefix/system.reg" ]; then
  wineboot --init
fi
wineserver -w
"$(dirname "$0")/wine-fonts.sh" "$prefix"
