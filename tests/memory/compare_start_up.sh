#!/usr/bin/env bash
# Starts the program and the two yardsticks of BARE_WINDOW (an empty Qt window, and the same
# window furnished with the program's menu bar, buttons and picture from stock Qt parts) RUNS
# times each, in turn, under a private Xvfb on the platform users run. Prints the median time
# until each window is shown, the median resident memory once it is, and the program's figures
# as a share of each yardstick's. With GAME, the program starts on that game. With --most-memory,
# it fails when the program's memory is more than PERCENT % of the furnished window's; the times
# vary too much from one loaded machine to the next for such a bound.
#   compare_start_up.sh [--most-memory PERCENT] NUMERANT BARE_WINDOW [RUNS] [GAME]
set -euo pipefail
most=
if [ "${1:-}" = "--most-memory" ]; then
  most=$2
  shift 2
fi
program=$1 bare=$2 runs=${3:-15} game=${4:-}
pid=
stop_programs() { [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true; }
name=start-up
tools=
source "$(dirname "$0")/../e2e/private_display.sh"
export QT_QPA_PLATFORM=xcb

# Whether the process runs still: a child that has ended stays a zombie until it is waited for.
running() { [ -e "/proc/$1" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]; }

# One start: milliseconds until a window of that title is shown, then its resident KiB.
measure() {  # title command...
  local title=$1
  shift
  local began shown
  began=$(date +%s%N)
  "$@" >"$work/output" 2>&1 &
  pid=$!
  # Polled every few milliseconds: xdotool's own --sync waits half a second between looks.
  local tries=0
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -ge 4000 ] || ! running "$pid"; then
      echo "$name: no window \"$title\" from $*; what it wrote:" >&2
      cat "$work/output" >&2
      exit 1
    fi
    sleep 0.002
  done
  shown=$(date +%s%N)
  sleep 0.3
  local rss
  rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  echo "$(((shown - began) / 1000000)) $rss"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

args=()
[ -z "$game" ] || args=(--game "$game")
: >"$work/bare" && : >"$work/furnished" && : >"$work/numerant"
for _ in $(seq "$runs"); do
  measure Bare "$bare" >>"$work/bare"
  measure Bare "$bare" --furnished >>"$work/furnished"
  measure Numerant "$program" "${args[@]}" >>"$work/numerant"
done
ms=$(cut -d' ' -f1 "$work/numerant" | median)
kib=$(cut -d' ' -f2 "$work/numerant" | median)
echo "numerant${game:+ --game $game}: shown after $ms ms, $kib KiB resident (median of $runs)"
for yardstick in bare furnished; do
  their_ms=$(cut -d' ' -f1 "$work/$yardstick" | median)
  their_kib=$(cut -d' ' -f2 "$work/$yardstick" | median)
  echo "$yardstick Qt window: shown after $their_ms ms, $their_kib KiB resident;" \
    "numerant $((100 * ms / their_ms)) % of its time, $((100 * kib / their_kib)) % of its memory"
done
furnished_kib=$(cut -d' ' -f2 "$work/furnished" | median)
if [ -n "$most" ] && [ $((100 * kib)) -gt $((most * furnished_kib)) ]; then
  echo "$name: the program holds more than $most % of the furnished window's memory" >&2
  exit 1
fi
