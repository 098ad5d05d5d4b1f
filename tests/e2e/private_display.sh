# Sourced by the tests that run the real program: starts a private Xvfb in a fresh work folder
# ($work), points DISPLAY, HOME and the XDG folders at it, and calls stop_programs (the caller's)
# before it removes both on exit. Needs $name, the caller's name for its messages, and
# $tools, the further tools it uses.
for tool in Xvfb xdotool $tools; do
  command -v "$tool" >/dev/null || { echo "$name: $tool is missing" >&2; exit 1; }
done
work=$(mktemp -d)
# The server picks a free display itself, so that tests running side by side never share one.
# Without -noreset it starts afresh whenever its last client goes, and a program that connects
# meanwhile, as the next one of a series does, finds no display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  stop_programs
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=$(head -n1 "$work/display")
[ -n "$display" ] || { echo "$name: Xvfb did not start" >&2; exit 1; }
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export DISPLAY=":$display" HOME="$work" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/config"
unset QT_QPA_PLATFORM
