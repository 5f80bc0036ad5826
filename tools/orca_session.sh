#!/usr/bin/env bash
# Builds the program and runs it under Orca, keyboard only, checking what is
# spoken (tools/orca_session.py); installs the screen reader when missing.
#   bash tools/orca_session.sh [TRANSCRIPT_FILE]
set -euo pipefail
source "$(dirname "$0")/packages.sh"
lumora_install_packages "${LUMORA_SCREEN_READER_PACKAGES[@]}"
lumora_configure_and_build "$LUMORA_ROOT/build-tests" -DLUMORA_BUILD_TESTS=ON
args=("$LUMORA_ROOT/build-tests/lumora")
[ $# -ge 1 ] && args+=(--transcript "$1")
python3 "$LUMORA_ROOT/tools/orca_session.py" "${args[@]}"
