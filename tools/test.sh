#!/usr/bin/env bash
# Builds Lumora with its tests (installing what it needs) and runs them all.
#   bash tools/test.sh          the tests
#   bash tools/test.sh --all    also the tests built again under AddressSanitizer and
#                               UBSan (any report fails), and every file of the fuzz
#                               corpora replayed through its target (what CI runs)
set -euo pipefail
source "$(dirname "$0")/packages.sh"
all=false
case "${1:-}" in
  "") ;;
  --all) all=true ;;
  *) echo "usage: bash tools/test.sh [--all]" >&2; exit 2 ;;
esac
jobs="$(nproc)"

lumora_install_packages
lumora_configure_and_build "$LUMORA_ROOT/build-tests" -DLUMORA_BUILD_TESTS=ON
(cd "$LUMORA_ROOT/build-tests" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
$all || exit 0

echo "== The tests under AddressSanitizer and UBSan"
lumora_configure_and_build "$LUMORA_ROOT/build-sanitize" -DLUMORA_BUILD_TESTS=ON -DLUMORA_SANITIZE=ON
(cd "$LUMORA_ROOT/build-sanitize" &&
  UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$LUMORA_ROOT/tools/lsan.supp" \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== The fuzz corpora replayed (no fuzzing)"
cmake -S "$LUMORA_ROOT" -B "$LUMORA_ROOT/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
  -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_FUZZ=ON
cmake --build "$LUMORA_ROOT/build-fuzz" -j "$jobs" --target lumora_fuzz
(cd "$LUMORA_ROOT/build-fuzz" && ctest --output-on-failure -j "$jobs")
