#!/usr/bin/env bash
# Makes the AppStream screenshot of the main window: runs the built program under a private
# X server with the project's screenshot tool and cuts the window out of the black screen.
#
#   dist/make_screenshot.sh SHOOT PROGRAM    writes dist/screenshot-main-window.png
set -euo pipefail
[ $# -eq 2 ] || { sed -n '2,5p' "$0" >&2; exit 2; }
shoot=$1
program=$2
out="$(cd "$(dirname "$0")" && pwd)/screenshot-main-window.png"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$shoot" "$work/screen.png" "$program" wait 1 >/dev/null
# -strip leaves out the time stamps, so that the same picture gives the same bytes.
convert "$work/screen.png" -trim +repage -strip "$out"
identify -format '%f: %wx%h\n' "$out"
