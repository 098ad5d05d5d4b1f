#!/usr/bin/env bash
# Random input: starts the built program under a private Xvfb and sends it a few thousand seeded
# random clicks and keys over every window, pop-up and dialog it opens, data entry and its saves
# among them. The program must keep answering, report nothing (no sanitizer report, no error on
# standard error), end only through its own "Exit Program" (it is then started again), and leave
# a stored history that the next start reads back whole.
#   run_monkey.sh PROGRAM [EVENTS] [SEED]
set -euo pipefail
program=$1
events=${2:-3000}
seed=${3:-$(( $(date +%s) % 100000 ))}
echo "monkey: seed $seed, $events events (replay: $0 $program $events $seed)"
RANDOM=$seed
app=""
stop_programs() {
  if [ -n "$app" ]; then kill -9 "$app" 2>/dev/null || true; fi
}
name=monkey
tools=""
source "$(dirname "$0")/private_display.sh"
log="$work/numerant.log"
fail() {
  echo "monkey: $* (seed $seed, event $event)" >&2
  echo "--- program output:" >&2
  tail -n 40 "$log" >&2 || true
  exit 1
}
start() {
  "$program" >>"$log" 2>&1 &
  app=$!
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Numerant$' >/dev/null 2>&1 && return 0
    kill -0 "$app" 2>/dev/null || fail "the program ended while starting"
    sleep 0.1
  done
  fail "no main window appeared"
}
# The program has ended: fine when it said nothing and ended with 0 ("Exit Program").
ended() {
  local status=0
  wait "$app" || status=$?
  app=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  restarts=$((restarts + 1))
}
keys=(Escape Return space Tab Up Down Left Right alt F10 Escape Return)
restarts=0
event=0
start
for ((event = 1; event <= events; event++)); do
  if ! kill -0 "$app" 2>/dev/null; then
    ended
    start
  fi
  if ((RANDOM % 5 == 0)); then
    xdotool key --clearmodifiers "${keys[RANDOM % ${#keys[@]}]}" 2>/dev/null || true
  else
    # Most clicks fall on the window and its dialogs; a few on the menu bar's row.
    x=$((RANDOM % 700))
    if ((RANDOM % 8 == 0)); then y=$((RANDOM % 22)); else y=$((RANDOM % 520)); fi
    xdotool mousemove "$x" "$y" click 1 2>/dev/null || true
  fi
  if ((event % 250 == 0)); then
    # Still answering: the X server sees its windows, and the event queue drains.
    if kill -0 "$app" 2>/dev/null; then
      timeout 10 xdotool search --onlyvisible --name . >/dev/null 2>&1 || fail "the program stopped answering"
    fi
    echo "monkey: $event events, $restarts restarts"
  fi
done
if kill -0 "$app" 2>/dev/null; then
  kill -TERM "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=""
fi
grep -E 'AddressSanitizer|LeakSanitizer|runtime error|UndefinedBehaviorSanitizer|damaged|cannot|could not' "$log" &&
  fail "the program reported a fault"
ls "$work/data/numerant" 2>/dev/null | grep -q damaged && fail "the stored history was set aside as damaged"
# The next start reads the stored history back whole: it says nothing and sets nothing aside.
start
sleep 1
kill -TERM "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=""
[ -s "$log" ] && grep -qiE 'damaged|error' "$log" && fail "the stored history did not read back"
ls "$work/data/numerant" 2>/dev/null | grep -q damaged && fail "the stored history was set aside as damaged"
draws=$( (grep -c . "$work/data/numerant/draws.csv" 2>/dev/null || echo 0) | tail -n1)
echo "monkey: passed, $restarts restarts, stored history of $((draws > 0 ? draws - 1 : 0)) draws"
