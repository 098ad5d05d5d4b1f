#!/usr/bin/env bash
# Fuzzes the reader of files of draws (the stored history's layout and, through the import, the
# lottery's published one) with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer, built with clang in build-fuzz, for a bounded time (default 60
# seconds). Fails on a crash, a hang, a leak or a read out of bounds, and keeps the input that
# did it in build-fuzz.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$top/scripts/setup.sh"
dir="$top/build-fuzz"
"$top/scripts/build.sh" build-fuzz -DNUMERANT_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
# The run grows its own corpus; the committed seeds stay as they are.
rm -rf "$dir/corpus" && mkdir -p "$dir/corpus"
# The largest file the program reads and hands to the reader.
max_len=$((4 * 1024 * 1024))
if ! "$dir/tests/fuzz/draw_file_fuzzer" -max_total_time="$seconds" -max_len="$max_len" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/" \
    "$dir/corpus" "$top/tests/fuzz/corpus" >"$dir/fuzz.log" 2>&1; then
  tail -n 60 "$dir/fuzz.log" >&2
  echo "fuzz: the reader failed; the input is in $dir" >&2
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/fuzz.log")
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/fuzz.log")
seeds=$(find "$top/tests/fuzz/corpus" -type f | wc -l)
grown=$(find "$dir/corpus" -type f | wc -l)
echo "fuzz: $runs runs in $seconds s ($rate a second), $seeds seeds, $grown new corpus files, no failure"
