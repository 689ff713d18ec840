#!/usr/bin/env bash
# Renders the pictures drawn in res/artwork/*.svg into the icon files of res/icons/, which the
# build embeds, at every size that 96 to 192 DPI ask for. The build does not run it, so that a
# build needs no renderer: run it after changing a picture and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# The window icon: the small and the big one at 100 to 200 %, and 256 for Explorer's large views.
application_sizes=(16 20 24 28 32 40 48 56 64 256)
# The pictures, 20 pixels at 96 DPI, at 100 to 200 %.
picture_sizes=(20 25 30 35 40)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# render SOURCE ICON SIZE...
render() {
  local source=$1 icon=$2
  shift 2
  local images=()
  for size in "$@"; do
    rsvg-convert --width "$size" --height "$size" --output "$work/$size.png" "$source"
    # Stored as PNG, as Windows keeps its 256-pixel icons: as a bitmap it would be 256 KiB.
    if [ "$size" -ge 256 ]; then images+=("--raw=$work/$size.png"); else images+=("$work/$size.png"); fi
  done
  # Always with an alpha channel: icotool would give a picture of few colours a palette without one.
  icotool --create --bit-depth=32 --output="$icon" "${images[@]}"
  rm -f "$work"/*.png
  echo "$icon"
}

mkdir -p res/icons
render res/artwork/Korvel.svg res/icons/Korvel.ico "${application_sizes[@]}"
for source in res/artwork/*.svg; do
  name=$(basename "$source" .svg)
  [ "$name" = Korvel ] && continue
  render "$source" "res/icons/$name.ico" "${picture_sizes[@]}"
done
