#!/usr/bin/env bash
# Runs a test program as a native Wayland client of a headless weston, in a
# runtime folder of its own. Exits 77 (skipped) where weston or Qt's Wayland
# plugin is missing.
# Usage: under_weston.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

weston=$(command -v weston) || { echo "SKIPPED: weston is not installed"; exit 77; }
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1 || { echo "SKIPPED: Qt's Wayland plugin (qt6-wayland) is not installed"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=lumora-test
XDG_RUNTIME_DIR=$runtime "$weston" --backend=headless-backend.so --socket=$socket --idle-time=0 \
  --no-config >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2>/dev/null; wait $compositor 2>/dev/null; rm -rf "$runtime"' EXIT

# The compositor is ready once its socket is there.
for _ in $(seq 1 600); do
  [ -S "$runtime/$socket" ] && break
  kill -0 $compositor 2>/dev/null || { cat "$runtime/weston.log"; echo "FAIL: weston ended"; exit 1; }
  sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$runtime/weston.log"; echo "FAIL: weston made no socket"; exit 1; }

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland LUMORA_EXPECT_PLATFORM=wayland "$@"
