#!/usr/bin/env bash
# The command line as a script uses it, through the built program with data and runtime
# folders of its own: exit statuses, an import of several hundred published draws, the round
# trip export - import into a fresh folder - export, and the refusal while the program runs.
#
#   check_command_line.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
running=""
cleanup() {
  if [ -n "$running" ]; then
    kill "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "command line: $*" >&2; exit 1; }
# Runs the program with the data folder $1 and the rest as arguments; sets status, out and err.
run() {
  local data=$1
  shift
  status=0
  XDG_DATA_HOME="$work/$data" XDG_RUNTIME_DIR="$work/runtime" "$program" "$@" \
    >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}
expect() {  # status, stream, text
  [ "$status" -eq "$1" ] || fail "status $status, not $1 (out: $out; err: $err)"
  local said=$out
  [ "$2" = err ] && said=$err
  [ "$said" = "$3" ] || fail "said '$said', not '$3'"
}
mkdir -m 700 "$work/runtime"

run one --version
expect 0 out "numerant $version"
run one --help
[ "$status" -eq 0 ] && grep -q -- '--import <FILE>' <<<"$out" || fail "--help: $status $out"
run one --bogus
[ "$status" -eq 2 ] && grep -q "Unknown option 'bogus'" <<<"$err" || fail "--bogus: $status $err"

"$here/make_published_draws.sh" 360 3 >"$work/published.csv"
run one --import "$work/published.csv"
expect 0 out "numerant: $work/published.csv: imported 360 draws from lines 1 to 360, up to Wednesday July 12, 2000; the history holds 800 draws; stopped at line 361: the number 52 is beyond 50: not a draw of this game"
[ "$(wc -l <"$work/one/numerant/draws.csv")" -eq 801 ] || fail "the stored history does not hold 800 draws"
run one --import "$work/published.csv"
expect 1 err "numerant: $work/published.csv: nothing imported: the stored history holds lines 1 to 360 already; stopped at line 361: the number 52 is beyond 50: not a draw of this game"

run one --export "$work/first.csv"
expect 0 out "numerant: $work/first.csv: exported 800 draws"
run two --import "$work/first.csv"
expect 0 out "numerant: $work/first.csv: imported 360 draws from lines 442 to 801, up to Wednesday July 12, 2000; the history holds 800 draws"
run two --export "$work/second.csv"
cmp "$work/first.csv" "$work/second.csv" || fail "the round trip changed the history"
cmp "$work/first.csv" "$work/two/numerant/draws.csv" || fail "the export is not the stored history"

# The running program holds the history: an import then changes nothing.
XDG_DATA_HOME="$work/three" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
  "$program" >"$work/running.log" 2>&1 &
running=$!
for _ in $(seq 100); do [ -e "$work/runtime/numerant.lock" ] && break; sleep 0.1; done
[ -e "$work/runtime/numerant.lock" ] || fail "the program did not start"
run three --import "$work/published.csv"
expect 1 err "numerant: $work/published.csv: nothing imported: Numerant is running and holds the stored history; end it and import again"
[ ! -e "$work/three/numerant/draws.csv" ] || fail "an import while the program runs stored draws"
echo "command line: every check passed"
