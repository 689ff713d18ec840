#!/usr/bin/env bash
# Runs a Windows test program inside a Wine virtual desktop and returns its exit code. The
# desktop's explorer does not pass the program's exit code on, so the program writes it to the
# file named by KORVEL_EXIT_CODE_FILE. KORVEL_DESKTOP_SIZE picks the desktop's size (1280x1024
# unless set).
set -euo pipefail
program=$1; shift
exit_code_file=$(mktemp)
trap 'rm -f "$exit_code_file"' EXIT
export KORVEL_EXIT_CODE_FILE="Z:${exit_code_file//\//\\}"
echo 99 > "$exit_code_file"
wine explorer "/desktop=KorvelTest,${KORVEL_DESKTOP_SIZE:-1280x1024}" "$program" "$@"
wineserver -w
exit "$(tr -d '\r\n ' < "$exit_code_file")"
