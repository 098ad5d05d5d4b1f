#!/usr/bin/env bash
# Writes a file in the lottery's published layout, as its results are published: made-up draws
# on the real draw days that follow the built-in history's newest draw (Wednesday January 29,
# 1997), oldest first, then, as the published file does, lines of the game's later form with
# numbers up to 54.
#
#   make_published_draws.sh DRAWS [LATER]    DRAWS draws of 1 to 50, then LATER (default 0)
#                                            draws of the later form, on standard output
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,8p' "$0" >&2; exit 2; }
draws=$1
later=${2:-0}
total=$((draws + later))
# Saturday February 1, 1997 and every Wednesday and Saturday after it.
for ((i = 0; i < total; i++)); do
  echo "1997-02-01 +$((i / 2 * 7 + i % 2 * 4)) days"
done | LC_ALL=C date -u -f - +%-m,%-d,%Y |
  awk -v draws="$draws" '
    BEGIN { seed = 1997 }
    function next_random(limit) { seed = (seed * 69069 + 1) % 4294967296; return int(seed / 65536) % limit }
    {
      top = NR <= draws ? 50 : 54
      split("", taken)
      line = "Lotto Texas," $0
      for (i = 1; i <= 6; i++) {
        # A draw of the later form has a number beyond 50 in its first place.
        do n = (NR > draws && i == 1) ? 51 + next_random(4) : 1 + next_random(top); while (n in taken)
        taken[n] = 1
        line = line "," n
      }
      print line
    }'
