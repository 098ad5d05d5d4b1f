#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader listening: on a private Xvfb, in a private
# session bus with its own accessibility bus and registry, Qt on the xcb platform with its
# accessibility bridge always on, and a fresh HOME and XDG folders ($work, exported). Ends every
# process it started and passes on the command's status.
#
#   with_accessibility_bus.sh COMMAND [ARGUMENT]...
set -euo pipefail

if [ "${1:-}" = --inside-session ]; then
  shift
  # The accessibility bus of this session only: its launcher goes with the session.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus-launcher.log" 2>&1 &
  launcher=$!
  trap 'kill "$launcher" 2>/dev/null || true' EXIT
  bus_is_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
  }
  for _ in $(seq 100); do bus_is_up && break; sleep 0.1; done
  bus_is_up || { echo "with-accessibility-bus: the accessibility bus did not start" >&2; exit 1; }
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  status=0
  "$@" || status=$?
  exit "$status"
fi

[ -x /usr/libexec/at-spi-bus-launcher ] || {
  echo "with-accessibility-bus: at-spi2-core is missing" >&2
  exit 1
}
name=with-accessibility-bus
tools="dbus-run-session dbus-send"
pids=()
stop_programs() { :; }
source "$(dirname "$0")/private_display.sh"
export work
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
status=0
dbus-run-session -- "$0" --inside-session "$@" 2>>"$work/session.log" || status=$?
[ "$status" -eq 0 ] || sed 's/^/session: /' "$work/session.log" >&2
exit "$status"
