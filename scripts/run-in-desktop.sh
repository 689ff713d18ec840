#!/usr/bin/env bash
# Runs a Windows test program inside a Wine virtual desktop and returns its exit code. The
# desktop's explorer does not pass the program's exit code on, so the program writes it to the
# file named by KORVEL_EXIT_CODE_FILE as its last step. KORVEL_DESKTOP_SIZE picks the desktop's
# size (1280x1024 unless set).
set -euo pipefail
program=$1; shift
exit_code_file=$(mktemp)
trap 'rm -f "$exit_code_file"' EXIT
export KORVEL_EXIT_CODE_FILE="Z:${exit_code_file//\//\\}"
echo running > "$exit_code_file"
exit_code() { tr -d '\r\n ' < "$exit_code_file"; }

# The desktop, and the prefix's server, stay while any program runs: once the test program has
# written its exit code, what it left running gets a while to end and is then ended, so that no
# run waits for good.
wine explorer "/desktop=KorvelTest,${KORVEL_DESKTOP_SIZE:-1280x1024}" "$program" "$@" &
desktop=$!
while kill -0 "$desktop" 2>/dev/null && [ "$(exit_code)" = running ]; do sleep 0.5; done
wineserver -w &
server=$!
for _ in $(seq 60); do kill -0 "$server" 2>/dev/null || break; sleep 0.5; done
status=0
if kill -0 "$server" 2>/dev/null; then
  echo "Programs outlived $(basename "$program") by 30 s; ending them"
  wineserver -k
  status=1
fi
wait "$server" || true
wait "$desktop" || true
result=$(exit_code)
[ "$result" = running ] && result=99
[ "$status" -ne 0 ] && [ "$result" = 0 ] && result=$status
exit "$result"
