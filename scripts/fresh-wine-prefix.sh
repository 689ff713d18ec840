#!/usr/bin/env bash
# Makes a Wine prefix anew, as scripts/wine-prefix.sh does, for a test that must find nothing of
# an earlier run in it. Its programs' shortcuts stay in the prefix: Wine's menu builder, which
# would copy them into the user's own menus, is off there.
set -euo pipefail
prefix=$1
source "$(dirname "$0")/wine-environment.sh"
export WINEPREFIX=$prefix WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"
wineserver -k 2>/dev/null || true
rm -rf "$prefix"
"$(dirname "$0")/wine-prefix.sh" "$@"
wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /t REG_SZ /d '' /f > /dev/null
wineserver -w
