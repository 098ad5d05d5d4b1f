#!/usr/bin/env bash
# End to end for the ticket book, as a new user meets it under a private Xvfb: the six-of-54 game
# is chosen, "Tools" -> "My Tickets..." opens the empty book, "Add..." takes a ticket typed in its
# dialog for four draws from Wednesday December 25, 2019, two of them held and two still to come,
# and the book stores it; then "Draws" -> "Import from File..." brings the draws of January 1 and
# 4, 2020, the open book checks the ticket again at once, and after the program ends --tickets
# shows it played whole with its prize of January 1. With NUMERANT_E2E_SHOTS set to a folder,
# screenshots of each step are saved there.
#
#   run_tickets_e2e.sh PROGRAM
set -euo pipefail
program=$1
pids=()
stop_programs() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
}
name=e2e-tickets
tools="import convert awk python3"
source "$(dirname "$0")/private_display.sh"

source "$(dirname "$0")/window_helpers.sh"

shot_screen() {
  [ -n "${NUMERANT_E2E_SHOTS:-}" ] || return 0
  sleep 0.3
  mkdir -p "$NUMERANT_E2E_SHOTS"
  import -window root "$NUMERANT_E2E_SHOTS/$1.png"
}
# A fingerprint of a rectangle of the screen.
screen_region() {
  import -window root -crop "$3x$4+$1+$2" +repage "$work/screen-region.png"
  convert "$work/screen-region.png" rgb:- | md5sum | cut -d' ' -f1
}
# Chooses item $2 of the main window's pop-up at x = $1, the main window raised above the book.
menu_item() {
  xdotool windowraise "$main"
  sleep 0.3
  xdotool mousemove --sync "$1" 8 click 1
  sleep 0.5
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
}
book="My Tickets – Texas 'Lotto 6/54'"
stored="$XDG_DATA_HOME/numerant/tickets-6-54.csv"

start_six_of_fifty_four

# "Tools" -> "My Tickets...": the book of the game played, empty.
menu_item 176 1
wait_for_window "$book"
window=$(windows_named "$book")
sleep 0.5
shot_screen tickets-empty
[ ! -e "$stored" ] || fail "opening the book wrote $stored"

# "Add...": six numbers typed, the first draw typed as a date, four draws.
xdotool key alt+a
wait_for_window "Add Ticket"
sleep 0.5
xdotool type --delay 20 "3 9 17 1 2 4"
# The year's digits fill its field and move on to the month's, and so on.
xdotool key alt+f
xdotool type --delay 20 "20191225"
xdotool key Tab
xdotool key alt+d
xdotool type --delay 20 "4"
xdotool key alt+t
xdotool type --delay 20 "e2e ticket"
sleep 0.3
shot_screen ticket-dialog
xdotool key Return
wait_gone "Add Ticket"
[ -f "$stored" ] || fail "the ticket was not stored"
grep -qx '2019-12-25,4,no,3,9,17,1,2,4,"e2e ticket"' "$stored" ||
  fail "tickets-6-54.csv holds $(tail -n1 "$stored"), not the ticket added"

# The ticket chosen in the table: its draws so far are listed below it.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --sync $((X + 60)) $((Y + 60)) click 1
sleep 0.5
shot_screen ticket-waiting
before=$(screen_region "$X" "$Y" "$WIDTH" "$HEIGHT")

# "Draws" -> "Import from File...": the next two draws; the book is checked again at once.
cat >"$work/later.csv" <<'DRAWS'
Lotto Texas,1,1,2020,3,9,17,28,33,54
Lotto Texas,1,4,2020,5,11,19,27,44,53
DRAWS
menu_item 128 2
wait_for_window "Import Draws"
sleep 0.5
xdotool type --delay 20 "$work/later.csv"
xdotool key Return
wait_gone "Import Draws"
for _ in $(seq 100); do [ "$(windows_named Numerant | wc -l)" -ge 2 ] && break; sleep 0.1; done
sleep 0.5
xdotool key Return
sleep 0.5
xdotool windowraise "$window"
sleep 0.5
shot_screen ticket-rechecked
[ "$(screen_region "$X" "$Y" "$WIDTH" "$HEIGHT")" != "$before" ] ||
  fail "the book did not change when the draws it waited for came in"

# Closed, then the program ended: the book as the command line reads it.
xdotool windowfocus --sync "$window"
xdotool key Escape
wait_gone "$book"
click 319 295
wait "$app" || fail "Exit Program ended with $?"
pids=()
"$program" --game lotto-texas-6-54 --tickets --json >"$work/tickets.json" ||
  fail "--tickets ended with $?"
python3 - "$work/tickets.json" <<'CHECK' || fail "--tickets does not show the ticket played whole"
import json, sys
book = json.load(open(sys.argv[1]))
[ticket] = book["tickets"]
assert ticket["played"] == 4 and not ticket["waiting"], ticket
assert [(w["date"], w["matched"], w["fixed_usd"]) for w in ticket["wins"]] == [("2020-01-01", 3, 3)], ticket["wins"]
assert book["totals"]["spent_usd"] == 4 and book["totals"]["won_fixed_usd"] == 3, book["totals"]
CHECK
echo "$name: all checks passed"
