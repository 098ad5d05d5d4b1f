# Sourced by the end-to-end tests after private_display.sh: finding windows, clicking drawing-area
# points, reading the screen's pixels, and opening and closing views. Needs $name, $program, $work,
# $pids (the started programs, for stop_programs) and, once the main window is up, $menu (the
# height of its menu bar).

fail() { echo "$name: $*" >&2; exit 1; }
# Passes as soon as the condition holds, so that a slow repaint on a busy machine is waited for.
until_true() {
  for _ in $(seq 30); do eval "$1" && return 0; sleep 0.1; done
  fail "$2"
}
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
# The height of the main window's menu bar, read off its picture once the screen shows it: the
# flag's black outline begins 35 pixels down the picture, on column 300 its first black pixel. The
# window's height does not tell it, for the status line under the picture.
main_menu_height() {
  local y
  for _ in $(seq 30); do
    y=$(import -window root -crop 1x120+300+0 +repage txt:- 2>/dev/null |
      awk -F'[,:]' '/#000000/ { print $2; exit }')
    [ -n "$y" ] && { echo $((y - 35)); return 0; }
    sleep 0.1
  done
  fail "no flag on the main window's picture"
}
wait_for_window() {
  for _ in $(seq 100); do [ -n "$(windows_named "$1")" ] && return 0; sleep 0.1; done
  fail "no window \"$1\" appeared"
}
wait_gone() {
  for _ in $(seq 50); do [ -z "$(windows_named "$1")" ] && return 0; sleep 0.1; done
  fail "window \"$1\" did not go"
}
start() {
  "$program" >>"$work/numerant.log" 2>&1 &
  app=$!
  pids+=("$app")
}
# Starts the program, waits for its main window and chooses the six-of-54 game on its "Game"
# pop-up (its second item), seen by the flag that changes; sets $main, $menu and $flag650 (the
# six-of-50 game's flag, as the screen showed it).
start_six_of_fifty_four() {
  start
  wait_for_window Numerant
  main=$(windows_named Numerant)
  menu=$(main_menu_height)
  sleep 0.5
  flag650=$(region 280 150 180 70)
  xdotool mousemove --sync 77 8 click 1
  sleep 0.5
  xdotool key Down Down Return
  sleep 0.5
  until_true '[ "$(region 280 150 180 70)" != "$flag650" ]' \
    "choosing the six-of-54 game left the flag of the six-of-50 one"
}
# The colour of a screen pixel as r,g,b.
pixel() {
  import -window root -crop "1x1+$1+$2" "$work/pixel.png"
  convert "$work/pixel.png" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}
# Clicks a drawing-area point of the window at (0,0), whose menu bar is $menu pixels tall.
click() {
  xdotool mousemove --sync "$1" $(($2 + menu)) click 1
  sleep 0.5
}
# The main window's place on the screen as NAME.png in the folder NUMERANT_E2E_SHOTS, when set.
shot() {
  [ -n "${NUMERANT_E2E_SHOTS:-}" ] || return 0
  sleep 0.3
  mkdir -p "$NUMERANT_E2E_SHOTS"
  import -window root -crop "640x$((440 + menu))+0+0" +repage "$NUMERANT_E2E_SHOTS/$1.png"
}

# A fingerprint of a drawing-area rectangle of the screen, and how many of its pixels have a
# colour (given as RRGGBB).
region() {
  import -window root -crop "$3x$4+$1+$(($2 + menu))" +repage "$work/region.png"
  convert "$work/region.png" rgb:- | md5sum | cut -d' ' -f1
}
count_colour() {
  import -window root -crop "$3x$4+$1+$(($2 + menu))" +repage "$work/region.png"
  convert "$work/region.png" -format %c histogram:info:- |
    awk -v c="#$5" 'toupper($0) ~ toupper(c) { sub(":", "", $1); n += $1 } END { print n + 0 }'
}
# Opens a view with its button, checks its title and place and its picture's frame colour at
# (1,1), and keeps a screenshot of it under the optional fifth name.
open_view() {
  click "$1" "$2"
  wait_for_window "$3"
  eval "$(xdotool getwindowgeometry --shell "$(windows_named "$3")")"
  [ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || fail "\"$3\" at ($X,$Y), not (0,0)"
  until_true "$(printf '[ "$(pixel 1 %d)" = "%s" ]' $((1 + menu)) "$4")" "\"$3\" shows no picture at its frame"
  [ -z "${5:-}" ] || shot "$5"
}
exit_view() {
  click "$1" "$2"
  wait_gone "$3"
}

# The date-selection views: the calendar cell of week w, column j is red when its day is the
# selected draw's.
red_cell() {  # week column
  [ "$(pixel $((40 * $2 + 25)) $((36 * $1 + 55 + menu)))" = "255,0,0" ]
}
# The data-entry grid: the centre of number $1's cell.
grid_click() {
  click $((41 * (($1 - 1) / 7) + 40)) $((39 * (($1 - 1) % 7) + 158))
}
