#!/usr/bin/env bash
# The portable zip holds the built Korvel.exe and the README at its root, and every picture the
# README shows; nothing else.
set -euo pipefail
zip=$1 korvel=$2 readme=$3
expected=$( (printf '%s\n' Korvel.exe README.md
             grep -o '](docs/[^)]*\.png)' "$readme" | sed 's/^](//; s/)$//') | sort -u)
listed=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
if [ "$listed" != "$expected" ]; then
  echo "The zip holds:"; echo "$listed"; echo "expected:"; echo "$expected"
  exit 1
fi
unzip -p "$zip" Korvel.exe | cmp - "$korvel"
unzip -p "$zip" README.md | cmp - "$readme"
echo "$zip holds Korvel.exe, README.md and the guide's $(($(wc -l <<< "$expected") - 2)) pictures"
