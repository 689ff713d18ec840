#!/usr/bin/env bash
# Prints which source folders include from which, and fails when folders include each other in a
# cycle: among the folders themselves, or among the top-level folders with all they hold.
set -euo pipefail
cd "$(dirname "$0")/../src"
folder_edges=$(grep -r --include='*.h' --include='*.cpp' -o '^#include "[^"]*/[^"/]*"' . |
  sed -E 's#^\./(.*)/[^/]*:\#include "(.*)/[^/]*"$#\1 \2#' | awk '$1 != $2' | sort -u)
top_level_edges=$(awk '{ sub(/\/.*/, "", $1); sub(/\/.*/, "", $2) } $1 != $2' <<<"$folder_edges" | sort -u)

awk '{ uses[$1] = uses[$1] (uses[$1] ? ", " : "") $2 } END { for (f in uses) print f " -> " uses[f] }' \
  <<<"$folder_edges" | sort

cycle_free() {
  local loops
  if ! loops=$(tsort <<<"$2" 2>&1 >/dev/null); then
    echo "These $1 include each other in a cycle:" >&2
    grep -v 'input contains a loop' <<<"$loops" | sed 's/^tsort: /  /' >&2
    return 1
  fi
}
cycle_free folders "$folder_edges" && cycle_free "top-level folders" "$top_level_edges"
