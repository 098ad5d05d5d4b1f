#!/bin/sh
# Runs a command inside a network namespace of its own, where only the loopback is up, so that
# whatever a fault in the address rule lets through reaches nothing; where the machine allows no
# such namespace, it says so and runs the command as it is. Proxy settings are dropped either
# way, so that a request to 127.0.0.1 goes to 127.0.0.1.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY no_proxy NO_PROXY
if unshare -rn true 2>/dev/null && command -v ip >/dev/null; then
  exec unshare -rn sh -c 'ip link set lo up && exec "$@"' in_own_network "$@"
fi
echo "in_own_network: no network namespace here (unshare -rn fails); running on the host's network" >&2
exec "$@"
