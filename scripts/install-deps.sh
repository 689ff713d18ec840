#!/usr/bin/env bash
# Installs what building and testing need on Debian or Ubuntu; does nothing when all is there.
set -euo pipefail
packages=(cmake make g++ googletest mingw-w64 g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
          wine wine64 xvfb x11-utils libx11-dev imagemagick fonts-wine fonts-liberation
          nsis librsvg2-bin icoutils zip unzip)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_prefix=()
[ "$(id -u)" -ne 0 ] && sudo_prefix=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_prefix[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_prefix[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
