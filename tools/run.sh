#!/usr/bin/env bash
# Builds Lumora (installing what it needs) and starts it. Extra arguments go to the program.
set -euo pipefail
source "$(dirname "$0")/packages.sh"
lumora_install_packages
lumora_configure_and_build "$LUMORA_ROOT/build" -DLUMORA_BUILD_TESTS=OFF
exec "$LUMORA_ROOT/build/lumora" "$@"
