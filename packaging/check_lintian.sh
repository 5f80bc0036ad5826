#!/usr/bin/env bash
# Builds the Debian package from a build folder into a temporary folder and
# runs lintian on it: any error or warning fails (information lines do not).
# Usage: check_lintian.sh CPACK BUILD_DIR LINTIAN
set -uo pipefail

cpack=$1 build=$2 lintian=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! (cd "$build" && "$cpack" -G DEB -B "$work" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB failed"
  exit 1
fi
deb=$(ls "$work"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no package was made"; exit 1; }

# lintian warns that it runs as root; that line is about this machine, not the package.
report=$("$lintian" --pedantic -I "$deb" 2>&1 | grep -v "running with root privileges")
echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian reports errors or warnings"
  exit 1
fi
echo "lintian: no errors or warnings"
