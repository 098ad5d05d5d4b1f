#!/usr/bin/env bash
# Sets up what is missing, builds, and starts Numerant.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" build
exec "$top/build/numerant"
