#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test. With --sanitize the build and the tests
# run once more under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
dir=build
# Warnings are errors here; a packager's plain build leaves them warnings.
args=(-DNUMERANT_WERROR=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  args+=(-DNUMERANT_SANITIZE=ON)
  export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
  export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
"$top/scripts/build.sh" "$dir" "${args[@]}"
cd "$top/$dir"
if ! ctest --output-on-failure -j"$(nproc)" --timeout 300 >ctest.log 2>&1; then
  cat ctest.log
  exit 1
fi
grep -E 'tests passed|Total Test time' ctest.log
