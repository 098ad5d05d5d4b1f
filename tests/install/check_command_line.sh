#!/usr/bin/env bash
# The command line as a script uses it, through the built program with data folders of its own
# under a private Xvfb: every row of the exit status table (0, 3, 1, 2), an import of several
# hundred published draws, a two-game import whose second file a limit on file sizes cuts, the
# round trip export - import into a fresh folder - export, exports to standard output, to what is
# not a regular file and onto the program's own files, the one lock that the window and an import
# share whatever the shell's environment, a link in the lock's place, an import blocked by
# another import or update (the window's start says so too), and a start that cannot take the
# lock or has no home, which says so and ends with 1.
#
#   check_command_line.sh PROGRAM VERSION
set -euo pipefail
program=$(realpath "$1")  # the checks below run it from other folders
version=$2
here=$(cd "$(dirname "$0")" && pwd)
running=""
holding=""
stop_programs() {
  for pid in "$running" "$holding"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
name="command line"
tools=flock
source "$here/../e2e/private_display.sh"

fail() { echo "command line: $*" >&2; exit 1; }
# Runs the program with the data folder $1 and the rest as arguments; sets status, out and err.
run() {
  local data=$1
  shift
  status=0
  XDG_DATA_HOME="$work/$data" "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}
expect() {  # status, stream, text
  [ "$status" -eq "$1" ] || fail "status $status, not $1 (out: $out; err: $err)"
  local said=$out
  [ "$2" = err ] && said=$err
  [ "$said" = "$3" ] || fail "said '$said', not '$3'"
}
# Waits for the program started as $running to hold the lock $1: it writes its number in it
# once it has it.
wait_for_lock() {
  for _ in $(seq 100); do
    [ "$(head -n1 "$1" 2>/dev/null)" = "$running" ] && return 0
    sleep 0.1
  done
  fail "the program did not take its lock $1"
}
# Closes the message box of the start that runs as $running, which cannot go on, and sets ended
# to that start's exit status.
close_box() {
  local box=""
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --pid "$running" --name '^Numerant$' 2>/dev/null |
      head -n1) || true
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "no message box appeared"
  xdotool windowfocus --sync "$box" key Return
  ended=0
  wait "$running" || ended=$?
  running=""
}

# Starts the window on the data folder $1, whose start must be refused for the reason $2: a box
# says so, closed with Return, and the program ends with 1, saying so on standard error too.
refused_window() {
  XDG_DATA_HOME="$work/$1" "$program" >"$work/out" 2>"$work/err" &
  running=$!
  close_box
  [ "$ended" -eq 1 ] && [ "$(cat "$work/err")" = "numerant: Numerant cannot start: $2." ] ||
    fail "a start that must be refused ($2) ended with $ended: $(cat "$work/err")"
}

run one --version
expect 0 out "numerant $version"
run one --help
[ "$status" -eq 0 ] && grep -q -- '--import <FILE>' <<<"$out" || fail "--help: $status $out"
grep -q '^Exit status:$' <<<"$out" && grep -q '^  3  an import or update wrote some draws' <<<"$out" ||
  fail "--help has no exit status table: $out"
grep -q -- '--game <ID>' <<<"$out" && grep -q 'lotto-texas-6-54' <<<"$out" ||
  fail "--help does not list the games: $out"
grep -q -- '--update' <<<"$out" || fail "--help does not name --update: $out"
# --update never reaches beyond this machine here: every address below is refused before any
# connection, or the refusal comes before the fetch.
by_hand="To update by hand, save https://www.texaslottery.com/export/sites/lottery/Games/Lotto_Texas/Winning_Numbers/lottotexas.csv in a browser and use \"Import from File...\" in the Draws menu (or numerant --import FILE)."
# 192.0.2.1 is a documentation address that no network routes.
run one --update http://192.0.2.1/lottotexas.csv
expect 1 err "numerant: cannot fetch http://192.0.2.1/lottotexas.csv: plain http is fetched only from this machine's own loopback address (127.0.0.1 or ::1), not from 192.0.2.1; use https. $by_hand"
run one --update ftp://127.0.0.1/lottotexas.csv
expect 1 err "numerant: cannot fetch ftp://127.0.0.1/lottotexas.csv: only https addresses are fetched, not ftp:. $by_hand"
run one --update https://127.0.0.1:9/a.csv https://127.0.0.1:9/b.csv
[ "$status" -eq 2 ] || fail "--update with two addresses ended with $status: $err"
run one --update --import "$work/none.csv"
[ "$status" -eq 2 ] || fail "--update with --import ended with $status: $err"
[ ! -e "$work/one/numerant/draws.csv" ] || fail "a refused --update stored draws"
# --game for one run: each game's built-in draws, an unknown id, and the kept choice untouched.
for game in "lotto-texas-6-50 440 440" "lotto-texas-6-54 1720 1,720"; do
  set -- $game
  run games --game "$1" --export -
  [ "$status" -eq 0 ] && [ "$err" = "numerant: standard output: exported $3 draws" ] &&
    [ "$(wc -l <"$work/out")" -eq $(($2 + 1)) ] || fail "--game $1 --export -: $status $err"
done
run games --game lotto-texas-6-99 --export -
expect 1 err "numerant: there is no game 'lotto-texas-6-99'; the games are lotto-texas-6-50 (Texas 'Lotto 6/50', 1992-2000), lotto-texas-6-54 (Texas 'Lotto 6/54', since 2000)"
run games --game lotto-texas-6-99
[ "$status" -eq 1 ] && [ -z "$out" ] || fail "a window with an unknown game: $status $out"
[ ! -e "$work/games/numerant" ] || fail "--game stored something: $(ls -R "$work/games")"
run one --bogus
[ "$status" -eq 2 ] && grep -q "Unknown option 'bogus'" <<<"$err" || fail "--bogus: $status $err"

# The ticket commands as a script reads them: --check's answer is one JSON object, a ticket added
# is in the book that --tickets prints, and numbers that are no play of the game are a mistake.
run tickets --game lotto-texas-6-54 --check 3,11,25,38,44,52 --extra --json
[ "$status" -eq 0 ] && python3 -c 'import json, sys
d = json.load(sys.stdin)
assert d["game"] == "lotto-texas-6-54" and d["draws"] == 1720, d
assert [t["matched"] for t in d["tiers"]] == [6, 5, 4, 3, 2], d["tiers"]' <"$work/out" ||
  fail "--check --json: $status $out $err"
run tickets --game lotto-texas-6-54 --add-ticket "3 11 25 38 44 52" --first 2019-12-25 --draws 3 --note "a script's"
[ "$status" -eq 0 ] || fail "--add-ticket: $status $err"
run tickets --game lotto-texas-6-54 --tickets --json
[ "$status" -eq 0 ] && python3 -c 'import json, sys
d = json.load(sys.stdin)
[t] = d["tickets"]
assert t["note"] == "a script\x27s" and t["played"] == 2 and t["waiting"], t
assert d["totals"]["spent_usd"] == 3, d["totals"]' <"$work/out" ||
  fail "--tickets --json: $status $out $err"
run tickets --check 1,2,3,4,5,51
[ "$status" -eq 2 ] && grep -q "51 is beyond 50" <<<"$err" || fail "--check 51: $status $err"
run tickets --add-ticket 1,2,3,4,5,6 --first 1992-11-15
[ "$status" -eq 2 ] && grep -q "is no draw day of Texas 'Lotto 6/50'" <<<"$err" ||
  fail "--add-ticket on a Sunday: $status $err"

# The last line, Saturday July 15, 2000, is the six-of-50 game's last draw day: one of 1 to 54 there
# ends its import, after 360 draws were written: status 3.
"$here/make_published_draws.sh" 360 1 >"$work/published.csv"
run one --import "$work/published.csv"
expect 3 err "numerant: $work/published.csv: imported 360 draws from lines 1 to 360, up to Wednesday July 12, 2000; the history holds 800 draws; stopped at line 361: the number 52 is beyond 50: not a draw of this game"
[ "$(wc -l <"$work/one/numerant/draws.csv")" -eq 801 ] || fail "the stored history does not hold 800 draws"
run one --import "$work/published.csv"
expect 1 err "numerant: $work/published.csv: nothing imported: the stored history holds lines 1 to 360 already; stopped at line 361: the number 52 is beyond 50: not a draw of this game"
# A file whose every draw the history holds asks for nothing: status 0.
head -n 360 "$work/published.csv" >"$work/held.csv"
run one --import "$work/held.csv"
expect 0 out "numerant: $work/held.csv: nothing to import: the stored history holds every draw of it, up to line 360 (Wednesday July 12, 2000)"

run one --export "$work/first.csv"
expect 0 out "numerant: $work/first.csv: exported 800 draws"
run two --import "$work/first.csv"
expect 0 out "numerant: $work/first.csv: imported 360 draws from lines 442 to 801, up to Wednesday July 12, 2000; the history holds 800 draws"
run two --export "$work/second.csv"
cmp "$work/first.csv" "$work/second.csv" || fail "the round trip changed the history"
cmp "$work/first.csv" "$work/two/numerant/draws.csv" || fail "the export is not the stored history"
# The six-of-50 game's import went to draws.csv alone; the six-of-54 game still has its built-in draws.
[ ! -e "$work/one/numerant/draws-6-54.csv" ] || fail "an import of the six-of-50 game wrote draws-6-54.csv"
run one --game lotto-texas-6-54 --export "$work/654.csv"
expect 0 out "numerant: $work/654.csv: exported 1,720 draws"

# "-" is standard output, into a pipe too; /dev/stdout names the pipe, which is not a file.
status=0
XDG_DATA_HOME="$work/one" "$program" --export - 2>"$work/err" | cat >"$work/piped.csv" ||
  status=$?
[ "$status" -eq 0 ] || fail "--export - into a pipe ended with $status"
cmp "$work/first.csv" "$work/piped.csv" || fail "--export - did not write the history"
[ "$(cat "$work/err")" = "numerant: standard output: exported 800 draws" ] ||
  fail "--export - said '$(cat "$work/err")'"
status=0
XDG_DATA_HOME="$work/one" "$program" --export /dev/stdout 2>"$work/err" | cat >/dev/null ||
  status=$?
[ "$status" -eq 1 ] && grep -q "^numerant: /dev/stdout: nothing exported: it is not a regular file$" \
  "$work/err" || fail "--export /dev/stdout into a pipe: $status $(cat "$work/err")"
# A FIFO, and a link to one, are left as they are.
mkfifo "$work/fifo"
ln -s fifo "$work/link-to-fifo"
for target in fifo link-to-fifo; do
  run one --export "$work/$target"
  expect 1 err "numerant: $work/$target: nothing exported: it is not a regular file"
done
[ -p "$work/fifo" ] && [ -L "$work/link-to-fifo" ] || fail "an export replaced a FIFO"
# The program's own files are never an export's target, by any name.
run one --export "$work/one/numerant/draws-6-54.csv"
expect 1 err "numerant: $work/one/numerant/draws-6-54.csv: nothing exported: it is the stored history of Texas 'Lotto 6/54', $work/one/numerant/draws-6-54.csv"
[ ! -e "$work/one/numerant/draws-6-54.csv" ] || fail "an export made the six-of-54 game's file"
ln -s "$work/one/numerant/draws.csv" "$work/link-to-draws"
run one --game lotto-texas-6-54 --export "$work/link-to-draws"
expect 1 err "numerant: $work/link-to-draws: nothing exported: it is the stored history of Texas 'Lotto 6/50', $work/one/numerant/draws.csv"
cmp "$work/first.csv" "$work/one/numerant/draws.csv" || fail "an export replaced draws.csv"

# Both games from one file: every line imported is status 0, and each game's file is written.
{
  "$here/make_published_draws.sh" 361
  echo "Lotto Texas,1,1,2020,1,2,3,4,5,6"
} >"$work/both.csv"
both650="numerant: $work/both.csv: Texas 'Lotto 6/50': imported 361 draws from lines 1 to 361, up to Saturday July 15, 2000; the history holds 801 draws"
run whole --import "$work/both.csv"
expect 0 out "$both650
numerant: $work/both.csv: Texas 'Lotto 6/54': imported 1 draw from line 362, up to Wednesday January 1, 2020; the history holds 1,721 draws"
# A limit on the size of files between the two new files lets the first through and cuts the
# second, as a full disk does (the program is not killed by SIGXFSZ: the write fails with
# EFBIG): status 3, the failed write told for its game, the six-of-54 game's file not made,
# nothing left beside them.
size650=$(stat -c %s "$work/whole/numerant/draws.csv")
size654=$(stat -c %s "$work/whole/numerant/draws-6-54.csv")
limit=$(((size650 + size654) / 2 / 1024))
[ $((limit * 1024)) -gt "$size650" ] && [ $((limit * 1024)) -lt "$size654" ] ||
  fail "no limit lies between $size650 and $size654 bytes"
status=0
(
  ulimit -f "$limit"
  XDG_DATA_HOME="$work/cut" exec "$program" --import "$work/both.csv"
) >"$work/out" 2>"$work/err" || status=$?
out=$(cat "$work/out")
err=$(cat "$work/err")
expect 3 err "$both650
numerant: $work/both.csv: Texas 'Lotto 6/54': nothing imported: cannot write $work/cut/numerant/draws-6-54.csv: writing it failed (File too large)"
cmp "$work/whole/numerant/draws.csv" "$work/cut/numerant/draws.csv" ||
  fail "the six-of-50 game's file was not written under the limit"
[ "$(ls -A "$work/cut/numerant")" = "$(printf 'draws.csv\nnumerant.lock')" ] ||
  fail "the import under a limit left $(ls -A "$work/cut/numerant")"

# A link in the lock's place is never followed: an import and the window refuse it with 1, and
# the file it names, or the missing one, stays as it was.
mkdir -p "$work/six/numerant"
echo "the user's own notes" >"$work/six/notes.txt"
for target in ../notes.txt ../gone.txt; do
  ln -sfn "$target" "$work/six/numerant/numerant.lock"
  what="a symbolic link to $target stands in its place"
  [ "$target" = ../gone.txt ] && what="a symbolic link to $target, which does not exist, stands in its place"
  refusal="the lock $work/six/numerant/numerant.lock cannot be taken: $what"
  run six --import "$work/published.csv"
  expect 1 err "numerant: $work/published.csv: nothing imported: $refusal"
  refused_window six "$refusal"
  [ "$(readlink "$work/six/numerant/numerant.lock")" = "$target" ] || fail "the link was replaced"
done
[ "$(cat "$work/six/notes.txt")" = "the user's own notes" ] || fail "the lock wrote the file it names"
[ ! -e "$work/six/gone.txt" ] || fail "the lock made the file a dangling link names"
[ "$(ls -A "$work/six/numerant")" = numerant.lock ] || fail "a refused start wrote $(ls -A "$work/six/numerant")"

# A command blocked by another command says so, as the lock's text tells, and so does a start
# of the window, in a box and with status 1, instead of ending without a word.
for held in import update; do
  mkdir -p "$work/seven-$held/numerant"
  printf '1\nnumerant --%s\nhost\n' "$held" >"$work/seven-$held/numerant/numerant.lock"
  # Held by a process that is the sleep itself, so that ending it ends the lock.
  (
    exec 9<"$work/seven-$held/numerant/numerant.lock"
    flock 9
    exec sleep 60
  ) &
  holding=$!
  for _ in $(seq 100); do
    flock -n "$work/seven-$held/numerant/numerant.lock" true || break
    sleep 0.1
  done
  run "seven-$held" --import "$work/published.csv"
  expect 1 err "numerant: $work/published.csv: nothing imported: another $held (numerant --$held) is running; import again when it has ended"
  refused_window "seven-$held" "an $held (numerant --$held) is running and holds the stored files; start Numerant again when it has ended"
  kill "$holding"
  wait "$holding" 2>/dev/null || true
  holding=""
done

# The window started from a shell without XDG_RUNTIME_DIR (a desktop session's is not an ssh,
# cron or su shell's) and an import from a shell with one take the same lock.
env -u XDG_RUNTIME_DIR XDG_DATA_HOME="$work/three" "$program" >"$work/running.log" 2>&1 &
running=$!
wait_for_lock "$work/three/numerant/numerant.lock"
run three --import "$work/published.csv"
expect 1 err "numerant: $work/published.csv: nothing imported: Numerant is running and holds the stored history; end it and import again"
[ ! -e "$work/three/numerant/draws.csv" ] || fail "an import while the program runs stored draws"
# An update is refused the same way, before it fetches anything.
run three --update http://127.0.0.1:9/lottotexas.csv
expect 1 err "numerant: http://127.0.0.1:9/lottotexas.csv: nothing imported: Numerant is running and holds the stored history; end it and import again"
[ ! -e "$work/three/numerant/draws.csv" ] || fail "an update while the program runs stored draws"
# A second window ends at once, without a word.
run three
expect 0 err ""
# A copy killed with SIGKILL leaves its lock file, which blocks nothing.
kill -9 "$running"
wait "$running" 2>/dev/null || true
running=""
[ -e "$work/three/numerant/numerant.lock" ] || fail "the lock file is gone"
run three --import "$work/published.csv"
[ "$status" -eq 3 ] && [ -e "$work/three/numerant/draws.csv" ] ||
  fail "an import after a killed copy ended with $status: $err"

# A lock that cannot be taken for another reason is told, by an import and by the window.
mkdir -p "$work/four/numerant/numerant.lock"
refusal="the lock $work/four/numerant/numerant.lock cannot be taken: a folder stands in its place"
run four --import "$work/published.csv"
expect 1 err "numerant: $work/published.csv: nothing imported: $refusal"
refused_window four "$refusal"
[ -d "$work/four/numerant/numerant.lock" ] && [ ! -e "$work/four/numerant/draws.csv" ] ||
  fail "a start that cannot take its lock changed the data folder"

# Without a usable home nothing is read or written anywhere: a relative XDG_DATA_HOME is ignored.
mkdir "$work/cwd"
root_data_before=$(ls -d /.local/share/numerant 2>/dev/null || true)
no_home="there is no folder for the stored history: neither HOME nor XDG_DATA_HOME is set to an absolute path"
status=0
(cd "$work/cwd" && env -u HOME XDG_DATA_HOME=data "$program" --import "$work/published.csv" \
  >"$work/out" 2>"$work/err") || status=$?
[ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "numerant: $work/published.csv: nothing imported: $no_home" ] ||
  fail "an import without a home: $status $(cat "$work/err")"
status=0
(cd "$work/cwd" && env -u HOME XDG_DATA_HOME=data "$program" --update \
  http://127.0.0.1:9/lottotexas.csv >"$work/out" 2>"$work/err") || status=$?
[ "$status" -eq 1 ] &&
  [ "$(cat "$work/err")" = "numerant: http://127.0.0.1:9/lottotexas.csv: nothing imported: $no_home" ] ||
  fail "an update without a home: $status $(cat "$work/err")"
(cd "$work/cwd" && exec env -u HOME XDG_DATA_HOME=data "$program" >"$work/out" 2>"$work/err") &
running=$!
close_box
[ "$ended" -eq 1 ] || fail "a start without a home ended with $ended"
[ "$(cat "$work/err")" = "numerant: Numerant cannot start: $no_home." ] ||
  fail "a start without a home said '$(cat "$work/err")'"
[ -z "$(ls -A "$work/cwd")" ] || fail "a start without a home wrote $(ls -A "$work/cwd")"
[ "$(ls -d /.local/share/numerant 2>/dev/null || true)" = "$root_data_before" ] ||
  fail "a start without a home wrote /.local/share/numerant"
echo "command line: every check passed"
