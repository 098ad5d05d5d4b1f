#!/usr/bin/env bash
# Builds Numerant into the given build folder (default: build), quietly unless something fails.
# Extra arguments go to cmake.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
[ $# -gt 0 ] && shift
case $dir in /*) ;; *) dir="$top/$dir" ;; esac
mkdir -p "$dir"
if ! cmake -S "$top" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$dir/configure.log" 2>&1; then
  cat "$dir/configure.log" >&2
  exit 1
fi
if ! cmake --build "$dir" -j"$(nproc)" >"$dir/build.log" 2>&1; then
  grep -E -A4 'error|Error' "$dir/build.log" | head -n 80 >&2
  exit 1
fi
