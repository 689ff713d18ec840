#!/usr/bin/env bash
# Prints which source folders include which (each folder with the folders it includes from) and
# fails when the folders include each other in a cycle.
set -euo pipefail
cd "$(dirname "$0")/../src"
edges=$(grep -r --include='*.h' --include='*.cpp' -o '^#include "[^"]*/[^"/]*"' . |
  sed -E 's#^\./(.*)/[^/]*:\#include "(.*)/[^/]*"$#\1 \2#' | awk '$1 != $2' | sort -u)
awk '{ uses[$1] = uses[$1] (uses[$1] ? ", " : "") $2 } END { for (f in uses) print f " -> " uses[f] }' <<<"$edges" | sort
if ! loops=$(tsort <<<"$edges" 2>&1 >/dev/null); then
  echo "These folders include each other in a cycle:" >&2
  grep -v 'input contains a loop' <<<"$loops" | sed 's/^tsort: /  /' >&2
  exit 1
fi
