#!/usr/bin/env bash
# Builds Lumora with its tests (installing what it needs) and runs them all.
set -euo pipefail
source "$(dirname "$0")/packages.sh"
lumora_install_packages
lumora_configure_and_build "$LUMORA_ROOT/build-tests" -DLUMORA_BUILD_TESTS=ON
cd "$LUMORA_ROOT/build-tests"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
