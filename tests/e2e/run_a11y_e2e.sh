#!/usr/bin/env bash
# End to end for a screen reader, through the real accessibility bus: the program runs on a
# private Xvfb with its own session and accessibility bus and fresh folders
# (with_accessibility_bus.sh); read_picture_table.py finds the main window's buttons by name,
# presses "Frequency Analyses", reads and checks the opened view's picture as a table, changes its
# period and reads it again; then, with keys alone and the focused object printed after each
# step, enters a new draw in the data-entry view, changes the conjunction view's tested number and
# closes each view with Escape; and presses "Exit Program", after which the program ends with
# status 0.
#
#   run_a11y_e2e.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
name=e2e-accessibility
if [ "${2:-}" != --on-the-bus ]; then
  exec "$here/with_accessibility_bus.sh" "$here/run_a11y_e2e.sh" "$program" --on-the-bus
fi

fail() {
  [ ! -s "$work/numerant.log" ] || sed 's/^/numerant: /' "$work/numerant.log" >&2
  echo "$name: $*" >&2
  exit 1
}
# The system's python, which has the bus's bindings.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing"

"$program" >"$work/numerant.log" 2>&1 &
app=$!
trap 'kill -9 "$app" 2>/dev/null || true' EXIT
"$python" "$here/read_picture_table.py" "$app" || fail "reading the pictures failed"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the program did not end after \"Exit Program\""
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "$name: all checks passed"
