#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the screenshots and the
# Debian package need, when any is missing (as root directly, otherwise
# through sudo).
set -euo pipefail

LUMORA_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  clang-14 libclang-rt-14-dev clang-format-14
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsimpleini-dev libbenchmark-dev libical-dev
  fonts-comic-neue fonts-liberation fonts-dejavu-core
  python3 tzdata
  xvfb xauth x11-utils imagemagick libx11-dev libxdamage-dev
  desktop-file-utils appstream man-db file lintian
  weston qt6-wayland poppler-utils
  dbus-daemon dbus-session-bus-common at-spi2-core
)

# What tools/orca_session.sh needs besides: the screen reader, key input and
# a window manager (not needed by the build or CI's tests).
LUMORA_SCREEN_READER_PACKAGES=(orca python3-pyatspi at-spi2-core dbus-daemon xdotool openbox)

lumora_install_packages() {
  local missing=()
  for package in "${LUMORA_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

lumora_configure_and_build() {
  local build_dir="$1"
  shift
  cmake -S "$LUMORA_ROOT" -B "$build_dir" -G Ninja "$@"
  cmake --build "$build_dir" -j "$(nproc)"
}

LUMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
