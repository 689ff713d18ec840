#!/usr/bin/env bash
# Creates the Wine prefix the tests run in, once.
set -euo pipefail
prefix=$1
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
if [ ! -f "$prefix/system.reg" ]; then
  wineboot --init
fi
wineserver -w
"$(dirname "$0")/wine-fonts.sh" "$prefix"
