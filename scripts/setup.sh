#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Numerant need, and nothing
# when they are all there already.
set -euo pipefail
packages=(
  g++ cmake make pkg-config
  qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev
  fonts-dejavu-core
  xvfb xdotool imagemagick
  openssl iproute2 xclip
  clang-format
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian dpkg-dev man-db
  qt6-svg-dev poppler-utils libxml2-utils
  dbus dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)
missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
