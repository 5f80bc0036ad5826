#!/usr/bin/env bash
# Runs a test program on an X server of its own with Qt's bridge to screen
# readers switched on: a private session bus, and on it the accessibility
# bus, as a desktop with a screen reader has them. Exits 77 (skipped) where
# Xvfb, dbus-run-session or the accessibility bus is missing.
# Usage: under_atspi.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "SKIPPED: at-spi2-core is not installed"; exit 77; }
command -v xvfb-run >/dev/null || { echo "SKIPPED: xvfb-run is not installed"; exit 77; }
command -v dbus-run-session >/dev/null || { echo "SKIPPED: dbus-run-session is not installed"; exit 77; }

if [ "${LUMORA_UNDER_ATSPI:-}" != 1 ]; then
  exec env LUMORA_UNDER_ATSPI=1 xvfb-run -a dbus-run-session -- bash "$0" "$@"
fi

# Qt asks for the accessibility bus once, when it starts: the bus is up first.
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; wait $bus 2>/dev/null' EXIT
for _ in $(seq 1 300); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  kill -0 $bus 2>/dev/null || { echo "FAIL: the accessibility bus ended"; exit 1; }
  sleep 0.1
done

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LUMORA_EXPECT_READER_BRIDGE=1 "$@"
