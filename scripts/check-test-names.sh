#!/usr/bin/env bash
# Fails when a parameterized case is named by its number, or shows its parameter as raw bytes or
# quoted text, in ctest's list or in the own list of a Windows test program (run under Wine): each
# case must be named and printed from its description, so that ctest -R and --gtest_filter find it.
# Usage, in the build folder: check-test-names.sh CTEST [WINDOWS_TEST_PROGRAM...]
set -euo pipefail
ctest=$1; shift
list_names() {
  "$ctest" -N | sed -n 's/^ *Test *#[0-9]*: //p'
  for program in "$@"; do wine "$program" --gtest_list_tests; done
}
names=$(list_names "$@" | tr -d '\r')
unnamed=$(grep -E 'object <|"|/[0-9]+( |$)' <<<"$names" || true)
if [ -n "$unnamed" ]; then
  echo "Cases not named or printed from their descriptions:"
  echo "$unnamed"
  exit 1
fi
echo "$(wc -l <<<"$names") lines of test names checked"
