#!/usr/bin/env bash
# End to end for the six-of-54 game, as a new user meets it under a private Xvfb: the game is
# chosen on the main window's "Game" menu, every view opens and shows its picture, the next draw
# is entered on the grid (on the schedule's next draw day, with a number above 50), and a new
# start opens the same game with that draw. With NUMERANT_E2E_SHOTS set to a folder, a screenshot
# of every view is saved there.
set -euo pipefail
program=$1
pids=()
stop_programs() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
}
name=e2e-654
tools="import convert"
source "$(dirname "$0")/private_display.sh"

source "$(dirname "$0")/window_helpers.sh"

# The six-of-54 game, chosen on the "Game" pop-up: the flag changes and the title stays.
start_six_of_fifty_four
[ -n "$(windows_named Numerant)" ] || fail "the main window's title is no longer Numerant"
shot main

open_view 124 277 "Frequency Analyzer" "255,0,0" frequency-analyzer
exit_view 580 415 "Frequency Analyzer"
open_view 144 312 "Regression Analyzer" "255,0,0" regression-analyzer
exit_view 527 415 "Regression Analyzer"
open_view 164 347 "Conjunction Analyzer" "255,0,0" conjunction-analyzer
# Number 54's column, at x 594 to 603, is the rightmost that a click chooses.
before=$(region 3 3 634 390)
click 598 200
until_true '[ "$(region 3 3 634 390)" != "$before" ]' "a click on the column of 54 did not choose it"
shot conjunction-analyzer-54
exit_view 580 415 "Conjunction Analyzer"
open_view 184 382 "'OVERDUE' Chart" "255,0,0" overdue-chart
exit_view 320 415 "'OVERDUE' Chart"
open_view 513 277 "Patterns" "127,0,255" patterns
exit_view 320 415 "Patterns"
open_view 493 312 "Skipping Habit Table" "255,0,0" skipping-habit-table
exit_view 527 415 "Skipping Habit Table"
open_view 433 417 "Random Numbers Generator" "255,0,255" random-generator
exit_view 524 411 "Random Numbers Generator"

# The date views open on the newest built-in draw, Saturday December 28, 2019 (week 4, Saturday).
open_view 204 417 "Frequency Chart - Select Date" "255,0,0" frequency-chart-select
until_true 'red_cell 4 6' "view 5 did not open on December 28, 2019"
click 473 340
wait_for_window "Frequency Chart"
sleep 0.5
shot frequency-chart
click 508 416
wait_gone "Frequency Chart"
exit_view 473 400 "Frequency Chart - Select Date"

open_view 473 347 "Archives - Trend Graph Select Date" "255,0,0" trend-graph-select
until_true 'red_cell 4 3' "view 8 did not open on the first draw, Wednesday July 19, 2000"
click 473 340
wait_for_window "Trend Graph"
sleep 0.5
shot trend-graph
click 527 415
wait_gone "Trend Graph"
exit_view 473 400 "Archives - Trend Graph Select Date"

# The next draw by the schedule is Wednesday January 1, 2020 (week 1, Wednesday).
open_view 453 382 "Enter New or Change Old Data - Select Date" "255,0,0" data-entry-select
until_true 'red_cell 4 6' "view 7 did not open on December 28, 2019"
click 235 330
until_true 'red_cell 1 3' "\"1 Draw Ahead\" did not select January 1, 2020"
shot data-entry-select-new
click 473 340
wait_for_window "Enter New Data"
for n in 3 9 17 28 33 54; do grid_click "$n"; done
sleep 0.3
shot data-entry
click 492 180
wait_gone "Enter New Data"
until_true 'red_cell 1 3' "the stored draw is not selected on January 1, 2020"
entered=$(region 320 160 300 30)
exit_view 473 400 "Enter New or Change Old Data - Select Date"
grep -q '^1720,2020-01-01,3,9,17,28,33,54$' "$XDG_DATA_HOME/numerant/draws-6-54.csv" ||
  fail "draws-6-54.csv does not hold the entered draw"
[ ! -e "$XDG_DATA_HOME/numerant/draws.csv" ] || fail "the six-of-50 game's file was written"

click 319 295
wait "$app" || fail "Exit Program ended with $?"
pids=()

# Started again, the program plays the six-of-54 game with the entered draw.
start
wait_for_window Numerant
sleep 0.5
[ "$(region 280 150 180 70)" != "$flag650" ] || fail "a new start did not open the six-of-54 game"
open_view 204 417 "Frequency Chart - Select Date" "255,0,0" frequency-chart-select-after-restart
until_true 'red_cell 1 3' "after a new start, view 5 does not open on January 1, 2020"
until_true '[ "$(region 320 160 300 30)" = "$entered" ]' "after a new start, view 5 does not show the entered numbers"
exit_view 473 400 "Frequency Chart - Select Date"
click 319 295
wait "$app" || fail "Exit Program ended with $?"
pids=()
echo "$name: all checks passed"
