#!/usr/bin/env bash
# Opens and closes every view CYCLES times in one run under a private Xvfb, on the platform users
# run, prints the memory after cycle BASE and after the last, and fails when the heap in use grew
# by more than LIMIT KiB between them or the resident memory by more than 3 MiB.
#   check_view_cycles.sh VIEW_CYCLES CYCLES BASE LIMIT
set -euo pipefail
cycles_program=$1 cycles=$2 base=$3 limit=$4
stop_programs() { :; }
name=memory
tools=
source "$(dirname "$0")/../e2e/private_display.sh"

export QT_QPA_PLATFORM=xcb
"$cycles_program" "$cycles" "$base" >"$work/cycles.txt"
cat "$work/cycles.txt"
# The rss_kib and heap_kib columns of a cycle's line.
figure() { awk -v c="$1" -v f="$2" '$2 == c { for (i = 3; i < NF; i += 2) if ($i == f) print $(i + 1) }' "$work/cycles.txt"; }
heap_growth=$(($(figure "$cycles" heap_kib) - $(figure "$base" heap_kib)))
rss_growth=$(($(figure "$cycles" rss_kib) - $(figure "$base" rss_kib)))
echo "memory: from cycle $base to $cycles the heap in use grew by $heap_growth KiB, the resident memory by $rss_growth KiB"
[ "$heap_growth" -le "$limit" ] || { echo "memory: the heap grew by more than $limit KiB" >&2; exit 1; }
[ "$rss_growth" -le 3072 ] || { echo "memory: the resident memory grew by more than 3 MiB" >&2; exit 1; }
