#!/usr/bin/env bash
# Builds Lumora with its tests (installing what it needs) and runs them all.
#   bash tools/test.sh          the tests
#   bash tools/test.sh --all    what CI runs: any compiler warning fails the build;
#                               the tests built again with clang under AddressSanitizer
#                               and UBSan (any report fails), and every file of the
#                               fuzz corpora replayed through its target
set -euo pipefail
source "$(dirname "$0")/packages.sh"
all=false
case "${1:-}" in
  "") ;;
  --all) all=true ;;
  *) echo "usage: bash tools/test.sh [--all]" >&2; exit 2 ;;
esac
jobs="$(nproc)"
werror=OFF
$all && werror=ON

lumora_install_packages
lumora_configure_and_build "$LUMORA_ROOT/build-tests" -DLUMORA_BUILD_TESTS=ON -DLUMORA_WERROR=$werror
(cd "$LUMORA_ROOT/build-tests" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
$all || exit 0

# The second build of the tests is clang's, so that both compilers build every
# file without a warning while CI builds the tests only twice.
echo "== The tests built with clang under AddressSanitizer and UBSan"
lumora_configure_and_build "$LUMORA_ROOT/build-sanitize-clang" -DCMAKE_CXX_COMPILER=clang++-14 \
  -DLUMORA_BUILD_TESTS=ON -DLUMORA_SANITIZE=ON -DLUMORA_WERROR=ON
(cd "$LUMORA_ROOT/build-sanitize-clang" &&
  UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$LUMORA_ROOT/tools/lsan.supp" \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")

echo "== The fuzz corpora replayed (no fuzzing)"
cmake -S "$LUMORA_ROOT" -B "$LUMORA_ROOT/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
  -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_FUZZ=ON -DLUMORA_WERROR=ON
cmake --build "$LUMORA_ROOT/build-fuzz" -j "$jobs" --target lumora_fuzz
(cd "$LUMORA_ROOT/build-fuzz" && ctest --output-on-failure -j "$jobs")
