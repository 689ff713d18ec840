#!/usr/bin/env bash
# Wine 8 as Debian ships it looks for its own fonts (MS Sans Serif, Tahoma, Marlett for the
# caption buttons) only in the prefix's Fonts folder, which wineboot leaves empty. It has no
# Courier New, which the output window asks for: Liberation Mono has the same metrics.
set -euo pipefail
prefix=${1:-${WINEPREFIX:-$HOME/.wine}}
fonts_dir="$prefix/drive_c/windows/Fonts"
mkdir -p "$fonts_dir"
for font in /usr/share/wine/fonts/* /usr/share/fonts/truetype/liberation/LiberationMono-*.ttf; do
  [ -e "$fonts_dir/$(basename "$font")" ] || cp "$font" "$fonts_dir/"
done
WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /t REG_SZ \
  /d 'Liberation Mono' /f > /dev/null
wineserver -w
