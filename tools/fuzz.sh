#!/usr/bin/env bash
# Fuzzes one target of fuzz/ for a given time and adds what it finds to that
# target's corpus in the repository: inputs that reach new code, and any input
# that crashes or breaks a check (named crash-*, leak-*, timeout-*...), which
# the replay in CI then fails on until the fault is mended.
#   bash tools/fuzz.sh TARGET SECONDS     e.g. bash tools/fuzz.sh birthday_file 600
# Targets: the folders of fuzz/corpus.
set -euo pipefail
source "$(dirname "$0")/packages.sh"

target="${1:-}"
seconds="${2:-}"
corpus="$LUMORA_ROOT/fuzz/corpus/$target"
if [ -z "$target" ] || [ -z "$seconds" ] || [ ! -d "$corpus" ]; then
  echo "usage: bash tools/fuzz.sh TARGET SECONDS   (TARGET one of: $(ls "$LUMORA_ROOT/fuzz/corpus" | tr '\n' ' '))" >&2
  exit 2
fi

lumora_install_packages
build="$LUMORA_ROOT/build-fuzz"
mkdir -p "$build"
# Several targets may be fuzzed at once: one configures and builds at a time.
flock "$build/.lock" bash -c '
  cmake -S "$1" -B "$2" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_FUZZ=ON >/dev/null &&
  cmake --build "$2" -j "$(nproc)" --target "fuzz_$3"' _ "$LUMORA_ROOT" "$build" "$target"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
before=$(ls "$corpus" | wc -l)
# New inputs go to the first folder; the repository's corpus is only read.
status=0
# The target's own options (fuzz/TARGET.options: a memory limit, say), as the replay uses them.
read -r -a options <<<"$(cat "$LUMORA_ROOT/fuzz/$target.options" 2>/dev/null || true)"
"$build/fuzz/fuzz_$target" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$corpus/" "$work" "$corpus" 2>"$work.log" || status=$?
grep -E "^(stat::|#[0-9]+ +DONE|==[0-9]+==ERROR|SUMMARY|artifact_prefix)" "$work.log" || true
# Only the inputs that add coverage to what the corpus already reaches.
"$build/fuzz/fuzz_$target" "${options[@]}" -merge=1 -artifact_prefix="$work/" "$corpus" "$work" >>"$work.log" 2>&1
after=$(ls "$corpus" | wc -l)
echo "fuzz_$target: $seconds s, corpus $before -> $after files (full log: $work.log)"
trap - EXIT
rm -rf "$work"
exit "$status"
