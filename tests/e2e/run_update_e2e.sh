#!/usr/bin/env bash
# End to end for the update from the lottery, as a new user meets it under a private Xvfb, with
# the published file served from this machine: the six-of-54 game is chosen, "Draws" -> "Update
# from the Texas Lottery..." fetches the file from the address in the settings, the message box
# tells what was imported, and the frequency chart's date view opens on the newest fetched draw.
# Then a file of one more draw is imported through the file dialog, and the history exported
# through it, and an update from an address without the file tells of the failure and changes
# nothing; last, --update under a limit on file sizes tells the failed write. With
# NUMERANT_E2E_SHOTS set to a folder, screenshots of each step are saved there.
#
#   run_update_e2e.sh PROGRAM SERVE_PUBLISHED
set -euo pipefail
program=$1
server=$2
pids=()
stop_programs() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
}
name=e2e-update
tools="import convert awk xclip"
source "$(dirname "$0")/private_display.sh"

source "$(dirname "$0")/window_helpers.sh"

# The published layout of the built-in draws of both games, oldest first, then four later
# six-of-54 draws: Wednesday January 1 to Saturday January 11, 2020.
published="$work/lottotexas.csv"
for game in lotto-texas-6-50 lotto-texas-6-54; do
  "$program" --game "$game" --export "$work/$game.csv" >>"$work/numerant.log" 2>&1 ||
    fail "the built-in draws of $game were not exported"
done
cat "$work/lotto-texas-6-50.csv" "$work/lotto-texas-6-54.csv" |
  awk -F, '$1 != "draw" { split($2, d, "-"); printf "Lotto Texas,%d,%d,%d,%s,%s,%s,%s,%s,%s\n",
                          d[2], d[3], d[1], $3, $4, $5, $6, $7, $8 }' >"$published"
cat >>"$published" <<'DRAWS'
Lotto Texas,1,1,2020,3,9,17,28,33,54
Lotto Texas,1,4,2020,5,11,19,27,44,53
Lotto Texas,1,8,2020,2,8,26,35,47,52
Lotto Texas,1,11,2020,4,12,23,37,45,51
DRAWS
[ "$(wc -l <"$published")" -eq 2164 ] || fail "the published file has $(wc -l <"$published") lines"
# Exporting the built-in draws stores nothing: the update starts from no stored file.
[ ! -e "$XDG_DATA_HOME/numerant" ] || fail "the export wrote into the data folder"

"$server" "$published" "$work/port" 2>>"$work/server.log" &
pids+=($!)
disown  # killed at the end, and not reported as a job that died
for _ in $(seq 100); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(cat "$work/port" 2>/dev/null) || fail "the local server did not start"
address="http://127.0.0.1:$port/lottotexas.csv"
mkdir -p "$XDG_CONFIG_HOME/numerant"
printf '[update]\nurl=%s\n' "$address" >"$XDG_CONFIG_HOME/numerant/numerant.conf"

# The six-of-54 game, chosen on the "Game" pop-up: the flag changes and the title stays.
start_six_of_fifty_four

# The whole screen, for the dialogs that reach past the main window.
shot_screen() {
  [ -n "${NUMERANT_E2E_SHOTS:-}" ] || return 0
  sleep 0.3
  mkdir -p "$NUMERANT_E2E_SHOTS"
  import -window root "$NUMERANT_E2E_SHOTS/$1.png"
}
# The text of the focused line edit, as its Ctrl+C copies it.
copied() {
  # xclip stays to serve what it set, so it must hold none of the caller's output open.
  printf '' | xclip -selection clipboard >/dev/null 2>&1
  xdotool key ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null || true
}
# Waits for the message box over the main window (both are titled Numerant) and tells its kind
# by its icon: "information" (the blue "i" of a success) or "warning". Its text is read on the
# screenshots, as the desktop's message box gives it no other way out.
told() {
  for _ in $(seq 100); do [ "$(windows_named Numerant | wc -l)" -ge 2 ] && break; sleep 0.1; done
  local box
  box=$(windows_named Numerant | grep -vx "$main" | head -n1)
  [ -n "$box" ] || fail "no message box appeared"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$box")"
  import -window root -crop "48x48+$X+$Y" +repage "$work/icon.png"
  local blue
  blue=$(convert "$work/icon.png" -format %c histogram:info:- |
    awk 'toupper($0) ~ /#0000FF/ { sub(":", "", $1); n += $1 } END { print n + 0 }')
  if [ "$blue" -gt 20 ]; then echo information; else echo warning; fi
}
close_told() {
  xdotool key Return
  for _ in $(seq 50); do [ "$(windows_named Numerant | wc -l)" -eq 1 ] && return 0; sleep 0.1; done
  fail "the message box did not go"
}
# Chooses item $1 (1, 2 or 3) of the "Draws" pop-up.
draws_item() {
  xdotool mousemove --sync 128 8 click 1
  sleep 0.5
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
}
stored="$XDG_DATA_HOME/numerant/draws-6-54.csv"

# "Update from the Texas Lottery...": the address dialog shows the settings' address.
draws_item 1
wait_for_window "Update from the Texas Lottery"
sleep 0.5
shot_screen update-address
shown=$(copied)
[ "$shown" = "$address" ] || fail "the address dialog shows \"$shown\", not $address"
xdotool key Return
kind=$(told)
shot_screen update-told
[ "$kind" = information ] || fail "the update told of a failure (a $kind)"
close_told
grep -q "GET /lottotexas.csv" "$work/server.log" || fail "the local server saw no request"
tail -n1 "$stored" | grep -qx '1723,2020-01-11,4,12,23,37,45,51' ||
  fail "draws-6-54.csv does not end on the draw of January 11, 2020"
[ "$(wc -l <"$stored")" -eq 1725 ] || fail "draws-6-54.csv holds $(wc -l <"$stored") lines, not 1725"
[ ! -e "$XDG_DATA_HOME/numerant/draws.csv" ] || fail "the six-of-50 game's file was written"

# The frequency chart's date view opens on the newest draw, Saturday January 11, 2020 (week 2,
# Saturday), and its chart shows it.
open_view 204 417 "Frequency Chart - Select Date" "255,0,0" frequency-chart-select-updated
until_true 'red_cell 2 6' "view 5 did not open on January 11, 2020"
click 473 340
wait_for_window "Frequency Chart"
sleep 0.5
shot frequency-chart-updated
click 508 416
wait_gone "Frequency Chart"
exit_view 473 400 "Frequency Chart - Select Date"

# "Import from File...": the next draw, Wednesday January 15, 2020, through the file dialog.
echo "Lotto Texas,1,15,2020,6,13,24,38,46,50" >"$work/next-draw.csv"
draws_item 2
wait_for_window "Import Draws"
sleep 0.5
xdotool type --delay 20 "$work/next-draw.csv"
shot_screen import-dialog
xdotool key Return
wait_gone "Import Draws"
kind=$(told)
shot_screen import-told
[ "$kind" = information ] || fail "the import told of a failure (a $kind)"
close_told
tail -n1 "$stored" | grep -qx '1724,2020-01-15,6,13,24,38,46,50' ||
  fail "draws-6-54.csv does not end on the imported draw of January 15, 2020"

# "Export to File...": the history played, as the file dialog names it.
draws_item 3
wait_for_window "Export Draws"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "$work/exported.csv"
shot_screen export-dialog
xdotool key Return
wait_gone "Export Draws"
kind=$(told)
shot_screen export-told
[ "$kind" = information ] || fail "the export told of a failure (a $kind)"
close_told
cmp -s "$work/exported.csv" "$stored" || fail "the exported file is not the stored history"

# An address the server has no file at: the update tells of the failure and writes nothing.
cp "$stored" "$work/stored-before.csv"
draws_item 1
wait_for_window "Update from the Texas Lottery"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "http://127.0.0.1:$port/missing.csv"
xdotool key Return
kind=$(told)
shot_screen update-failed-told
[ "$kind" = warning ] || fail "a fetch that the server answered with 404 told a success"
close_told
grep -q "GET /missing.csv" "$work/server.log" || fail "the server saw no request for the edited address"
cmp -s "$stored" "$work/stored-before.csv" || fail "a failed update changed draws-6-54.csv"

click 319 295
wait "$app" || fail "Exit Program ended with $?"
pids=("${pids[0]}")

# Under a limit on file sizes (ulimit -f) smaller than the six-of-54 history, --update is not
# killed by SIGXFSZ: the write of the game with new draws fails and is told, the status says
# that nothing was imported, and only the lock is left in the fresh data folder.
status=0
(
  ulimit -f 8
  XDG_DATA_HOME="$work/limited" exec "$program" --update "$address"
) >"$work/limited.out" 2>"$work/limited.err" || status=$?
[ "$status" -eq 1 ] || fail "--update under a limit on file sizes ended with $status: $(cat "$work/limited.err")"
grep -q "Texas 'Lotto 6/54': nothing imported: cannot write .*draws-6-54.csv: writing it failed (File too large)" "$work/limited.err" ||
  fail "--update under a limit did not tell the failed write: $(cat "$work/limited.err")"
[ "$(ls -A "$work/limited/numerant")" = numerant.lock ] ||
  fail "--update under a limit left $(ls -A "$work/limited/numerant")"
echo "$name: all checks passed"
