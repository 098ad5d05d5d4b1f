#!/usr/bin/env bash
# End to end: starts the built program under a private Xvfb, as a user would, and checks its
# windows and pixels: the main window at (0,0) with the flag, a second start that ends at once
# and brings the running window to the front,
# a view opened by a real click, the calendars of the date views, "Exit Program", a draw entered
# under a limit on file sizes that its save cannot pass, and a start after the program was killed.
set -euo pipefail
program=$1
pids=()
stop_programs() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
}
name=e2e
tools="import convert display"
source "$(dirname "$0")/private_display.sh"

source "$(dirname "$0")/window_helpers.sh"

start
wait_for_window Numerant
main=$(windows_named Numerant)
[ "$(echo "$main" | wc -l)" -eq 1 ] || fail "more than one main window"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || fail "main window at ($X,$Y), not (0,0)"
[ "$WIDTH" -eq 640 ] || fail "main window $WIDTH pixels wide, not 640"
menu=$(main_menu_height)
[ "$menu" -gt 10 ] && [ "$menu" -lt 60 ] || fail "the picture begins $menu pixels down: no menu bar above it"
# Under the 440-pixel picture, the status line of the draws held.
status=$((HEIGHT - 440 - menu))
[ "$status" -gt 10 ] && [ "$status" -lt 60 ] || fail "main window is $HEIGHT pixels tall: no status line under a 440-pixel area below a $menu-pixel menu bar"
sleep 0.5

# The flag at (171,35): the blue band on the left, the white band top right, the red band below.
flag_blue=$(pixel 185 $((35 + menu + 10)))
flag_white=$(pixel 440 $((35 + menu + 6)))
flag_red=$(pixel 440 $((35 + 176 + menu - 6)))
background=$(pixel 100 $((100 + menu)))
[ "$background" = "192,192,192" ] || fail "background is $background, not light grey"
IFS=, read -r r g b <<<"$flag_blue"
[ "$b" -gt 100 ] && [ "$r" -lt 60 ] && [ "$g" -lt 60 ] || fail "no blue band at the flag's left ($flag_blue)"
[ "$flag_white" = "255,255,255" ] || fail "no white band at the flag's top right ($flag_white)"
IFS=, read -r r g b <<<"$flag_red"
[ "$r" -gt 150 ] && [ "$g" -lt 100 ] || fail "no red band at the flag's bottom right ($flag_red)"

# The flag is 296 pixels wide from (171,35): its outline is on x 171 and 466, nothing beyond.
[ "$(pixel 170 $((100 + menu)))" = "192,192,192" ] || fail "something left of the flag"
[ "$(pixel 171 $((100 + menu)))" != "192,192,192" ] || fail "the flag does not start at x 171"
[ "$(pixel 466 $((100 + menu)))" != "192,192,192" ] || fail "the flag ends before x 466"
[ "$(pixel 467 $((100 + menu)))" = "192,192,192" ] || fail "the flag is wider than 296 pixels"
[ "$(pixel 300 $((34 + menu)))" = "192,192,192" ] || fail "something above the flag"
[ "$(pixel 300 $((35 + menu)))" != "192,192,192" ] || fail "the flag does not start at y 35"

# The buttons stand at their rectangles: the outer edge of each, halfway down, has the
# background just outside and the button just inside.
edge() {  # outside-x outside-y inside-x inside-y caption
  [ "$(pixel "$1" $(($2 + menu)))" = "192,192,192" ] || fail "\"$5\" reaches beyond its rectangle"
  [ "$(pixel "$3" $(($4 + menu)))" != "192,192,192" ] || fail "\"$5\" is not at its rectangle"
}
row=0
for caption in "Frequency Analyses" "Regression Analyses" "Conjunction Analyses" "'OVERDUE' Chart" "Frequency Chart"; do
  x=$((10 + 20 * row)); y=$((260 + 35 * row + 17))
  edge $((x - 2)) "$y" $((x + 2)) "$y" "$caption"
  row=$((row + 1))
done
row=0
for caption in "Patterns" "Skipping Habit Table" "Archives and Trend Analyses" "Enter New or Change Old Data" "Random Generator"; do
  x=$((399 - 20 * row + 229)); y=$((260 + 35 * row + 17))
  edge $((x + 1)) "$y" $((x - 3)) "$y" "$caption"
  row=$((row + 1))
done
edge 319 258 319 262 "Exit Program"
edge 319 332 319 328 "Exit Program"

# A second copy ends at once with 0 and shows nothing.
began=$(date +%s%N)
"$program" >>"$work/numerant.log" 2>&1 || fail "the second start ended with $?"
took=$((($(date +%s%N) - began) / 1000000))
[ "$took" -lt 1000 ] || fail "the second start took $took ms"
[ "$(windows_named Numerant | wc -l)" -eq 1 ] || fail "the second start left another window"

# A second start brings the running window to the front and the keyboard to it: the main window,
# covered by another window that has the keyboard, is on top again and has it.
convert -size 800x600 xc:'#00ff00' "$work/cover.png"
display -geometry +0+0 "$work/cover.png" &
pids+=("$!")
until_true '[ "$(pixel 440 $((35 + menu + 6)))" = "0,255,0" ]' "no window covered the main window"
cover=$(xdotool search --onlyvisible --name 'cover\.png' | head -n1)
[ -n "$cover" ] || fail "the covering window cannot be found"
xdotool windowfocus --sync "$cover"
[ "$(xdotool getwindowfocus)" != "$main" ] || fail "the main window kept the keyboard under the cover"
"$program" >>"$work/numerant.log" 2>&1 || fail "the second start before a covered window ended with $?"
until_true '[ "$(pixel 440 $((35 + menu + 6)))" = "255,255,255" ]' "the second start left the main window covered"
until_true '[ "$(xdotool getwindowfocus)" = "$main" ]' "the second start left the keyboard elsewhere"
[ "$(windows_named Numerant | wc -l)" -eq 1 ] || fail "the second start before a covered window left another window"
kill "${pids[-1]}" && wait "${pids[-1]}" 2>/dev/null || true
unset 'pids[-1]'

# Frequency analyses: a period button changes the heading and the bars.
open_view 124 277 "Frequency Analyzer" "255,0,0"
before=$(region 3 3 634 350)
click 475 415
until_true '[ "$(region 3 3 634 350)" != "$before" ]' "\"6 Weeks\" did not change the frequency chart"
exit_view 580 415 "Frequency Analyzer"

# Regression analyses: "Number UP" changes the picture and "Number DOWN" brings it back.
open_view 144 312 "Regression Analyzer" "255,0,0"
one=$(region 3 3 634 390)
click 319 415
until_true '[ "$(region 3 3 634 390)" != "$one" ]' "\"Number UP\" did not change the regression picture"
click 111 415
until_true '[ "$(region 3 3 634 390)" = "$one" ]' "\"Number DOWN\" did not bring number 1 back"
exit_view 527 415 "Regression Analyzer"

# Conjunction analyses: a click on the column of 7 makes its label yellow.
open_view 164 347 "Conjunction Analyzer" "255,0,0"
[ "$(count_colour 127 376 9 13 FFFF00)" -eq 0 ] || fail "the label of 7 is yellow before the click"
click 131 200
until_true '[ "$(count_colour 127 376 9 13 FFFF00)" -gt 0 ]' "a click on the column of 7 did not choose it"
exit_view 580 415 "Conjunction Analyzer"

# Patterns: a click on the row of 5 turns its marks yellow at once.
open_view 513 277 "Patterns" "127,0,255"
click 300 60
until_true '[ "$(count_colour 8 58 622 5 FFFF00)" -gt 0 ]' "a click on row 5 did not turn its marks yellow"
until_true '[ "$(count_colour 8 34 622 5 FFFF00)" -eq 0 ]' "row 1 stayed yellow after the click on row 5"
exit_view 320 415 "Patterns"

# Skipping habit table: "Number UP" redraws the table at once.
open_view 493 312 "Skipping Habit Table" "255,0,0"
before=$(region 100 0 540 365)
click 319 415
until_true '[ "$(region 100 0 540 365)" != "$before" ]' "\"Number UP\" did not redraw the skipping table"
# "Time Period", "Since November 14, 1992": the number of draws appears in yellow at once.
[ "$(count_colour 200 7 30 13 FFFF00)" -eq 0 ] || fail "a draw count shows before period 6"
xdotool mousemove --sync 150 8 click 1
sleep 0.5
xdotool key Up  # from the top item to the last one, whatever the menu font's height
sleep 0.2
xdotool key Return
sleep 0.5
until_true '[ "$(count_colour 200 7 30 13 FFFF00)" -gt 0 ]' "the Time Period menu did not redraw the table"
exit_view 527 415 "Skipping Habit Table"

# Random generator: a new ticket is drawn from the clock.
open_view 433 417 "Random Numbers Generator" "255,0,255"
before=$(region 3 3 634 380)
sleep 0.2
click 212 411
until_true '[ "$(region 3 3 634 380)" != "$before" ]' "\"Generate New Random Numbers\" showed the same ticket"
exit_view 524 411 "Random Numbers Generator"

# The 'OVERDUE' chart, and a follow-on view opened from a date-selection view.
open_view 184 382 "'OVERDUE' Chart" "255,0,0"
exit_view 320 415 "'OVERDUE' Chart"

choose_first_item() {  # x of the pop-up's title on the menu bar
  xdotool mousemove --sync "$1" 8 click 1
  sleep 0.5
  xdotool key Down
  sleep 0.2
  xdotool key Return
  sleep 0.5
}
# Frequency chart: opens on Wednesday January 29, 1997; "1 Draw Back" goes to Saturday the 25th;
# "Go Back", "100 Draws" to Saturday February 10, 1996; the chart opens and closes on it.
open_view 204 417 "Frequency Chart - Select Date" "255,0,0"
until_true 'red_cell 5 3' "view 5 did not open on January 29, 1997"
click 85 330
until_true 'red_cell 4 6' "\"1 Draw Back\" did not select January 25, 1997"
red_cell 5 3 && fail "the red frame of January 29 stayed"
choose_first_item 35
until_true 'red_cell 2 6' "\"Go Back\" 100 did not select February 10, 1996"
click 473 340
wait_for_window "Frequency Chart"
# The chart up to February 10, 1996: purple bars over the dark green axis, the "To:" date in blue.
until_true '[ "$(count_colour 50 30 560 320 7F007F)" -gt 500 ]' "the frequency chart shows no bars"
[ "$(pixel 200 $((357 + menu)))" = "0,127,0" ] || fail "the frequency chart has no axis at y 357"
[ "$(count_colour 51 415 300 14 0000FF)" -gt 0 ] || fail "the frequency chart has no \"To:\" date"
click 508 416
wait_gone "Frequency Chart"
wait_for_window "Frequency Chart - Select Date"
until_true 'red_cell 2 6' "the selection changed under the frequency chart"
exit_view 473 400 "Frequency Chart - Select Date"

# Trend graph: opens on Saturday November 14, 1992; "1 Draw Ahead" goes to Wednesday the 18th;
# "Go Forward", "100 Draws" to Wednesday November 3, 1993.
open_view 473 347 "Archives - Trend Graph Select Date" "255,0,0"
until_true 'red_cell 2 6' "view 8 did not open on November 14, 1992"
click 235 330
until_true 'red_cell 3 3' "\"1 Draw Ahead\" did not select November 18, 1992"
choose_first_item 108
until_true 'red_cell 1 3' "\"Go Forward\" 100 did not select November 3, 1993"
# The graph from that date: a red line from (7,220); "Number UP" draws another; Exit returns to
# the same date.
click 473 340
wait_for_window "Trend Graph"
until_true '[ "$(count_colour 7 100 620 290 FF0000)" -gt 300 ]' "the trend graph shows no red line"
graph=$(region 5 60 600 330)
click 319 415
until_true '[ "$(region 5 60 600 330)" != "$graph" ]' "\"Number UP\" did not redraw the trend graph"
click 527 415
wait_gone "Trend Graph"
until_true 'red_cell 1 3' "the selection changed under the trend graph"
exit_view 473 400 "Archives - Trend Graph Select Date"

# Data entry: opens on the newest draw; "1 Draw Ahead" goes to the new-draw row, Saturday
# February 1, 1997, whose six numbers are all 0.
open_view 453 382 "Enter New or Change Old Data - Select Date" "255,0,0"
until_true 'red_cell 5 3' "view 7 did not open on January 29, 1997"
numbers=$(region 320 160 300 30)
click 235 330
until_true 'red_cell 1 6' "\"1 Draw Ahead\" did not select February 1, 1997"
[ "$(region 320 160 300 30)" != "$numbers" ] || fail "the new-draw row shows the numbers of the newest draw"
exit_view 473 400 "Enter New or Change Old Data - Select Date"

# A new user enters the next draw: the new-draw row, six numbers chosen on the grid, saved.
open_view 453 382 "Enter New or Change Old Data - Select Date" "255,0,0"
click 235 330
until_true 'red_cell 1 6' "\"1 Draw Ahead\" did not select February 1, 1997"
click 473 340
wait_for_window "Enter New Data"
for n in 3 9 17 28 33 44; do grid_click "$n"; done
until_true '[ "$(count_colour 62 114 290 13 0000FF)" -gt 0 ]' "six numbers chosen, the entry is not VALID"
click 492 180
wait_gone "Enter New Data"
# Back on its calendar, the new draw is the newest, on its date, with its numbers.
until_true 'red_cell 1 6' "the stored draw is not selected on February 1, 1997"
entered=$(region 320 160 300 30)
[ "$(region 320 160 300 30)" = "$numbers" ] && fail "the stored draw shows six zeros"
exit_view 473 400 "Enter New or Change Old Data - Select Date"
[ -s "$XDG_DATA_HOME/numerant/draws.csv" ] || fail "the entered draw was not written to disk"
grep -q '^440,1997-02-01,3,9,17,28,33,44$' "$XDG_DATA_HOME/numerant/draws.csv" ||
  fail "draws.csv does not hold the entered draw"

# "Exit Program" ends the program with 0.
click 319 295
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "Exit Program ended with $status"
pids=()

# Started again, the program holds the entered draw: view 5 opens on it.
start
wait_for_window Numerant
sleep 0.5
open_view 204 417 "Frequency Chart - Select Date" "255,0,0"
until_true 'red_cell 1 6' "after a new start, view 5 does not open on February 1, 1997"
until_true '[ "$(region 320 160 300 30)" = "$entered" ]' "after a new start, view 5 does not show the entered numbers"
exit_view 473 400 "Frequency Chart - Select Date"
click 319 295
wait "$app" || fail "Exit Program ended with $?"
pids=()

# Under a limit on file sizes (ulimit -f) smaller than the history, the save of an entered draw
# fails: the program is not killed by SIGXFSZ, it says so in a box, keeps the draw for the run,
# asks once more before it ends (Retry / Quit Anyway), and the stored file stays as it was.
cp "$XDG_DATA_HOME/numerant/draws.csv" "$work/draws-before.csv"
(
  ulimit -f 8
  exec "$program"
) >"$work/limited.log" 2>&1 &
app=$!
pids+=("$app")
wait_for_window Numerant
sleep 0.5
boxes() { xdotool search --all --onlyvisible --pid "$app" --name '^Numerant$' 2>/dev/null | wc -l; }
open_view 453 382 "Enter New or Change Old Data - Select Date" "255,0,0"
click 235 330
until_true 'red_cell 2 3' "\"1 Draw Ahead\" did not select February 5, 1997"
click 473 340
wait_for_window "Enter New Data"
for n in 4 10 18 29 34 45; do grid_click "$n"; done
until_true '[ "$(count_colour 62 114 290 13 0000FF)" -gt 0 ]' "six numbers chosen, the entry is not VALID"
click 492 180
until_true '[ "$(boxes)" -eq 2 ]' "a save past the limit told nothing"
xdotool key Return
wait_gone "Enter New Data"
exit_view 473 400 "Enter New or Change Old Data - Select Date"
# "Exit Program": the draw is saved once more, in vain, and the user is asked.
click 319 295
until_true '[ "$(boxes)" -ge 1 ] && [ -z "$(windows_named "Enter New or Change Old Data - Select Date")" ]' "no question before the end"
sleep 0.5
xdotool key Tab space
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the run under a limit on file sizes ended with $status"
grep -q "File too large" "$work/limited.log" || fail "the unsaved draw was not told: $(cat "$work/limited.log")"
pids=()
cmp -s "$XDG_DATA_HOME/numerant/draws.csv" "$work/draws-before.csv" ||
  fail "a save past the limit changed draws.csv"
[ "$(ls -A "$XDG_DATA_HOME/numerant" | grep -c numerant-)" -eq 0 ] ||
  fail "a save past the limit left $(ls -A "$XDG_DATA_HOME/numerant")"

# A copy killed with SIGKILL does not block the next start.
start
wait_for_window Numerant
kill -9 "$app"
wait "$app" 2>/dev/null || true
wait_gone Numerant
start
wait_for_window Numerant
echo "e2e: all checks passed"
