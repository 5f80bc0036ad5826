#!/usr/bin/env bash
# Formats the C++ sources as .clang-format says (clang-format-14).
#   bash tools/format.sh           rewrites every source file that differs
#   bash tools/format.sh --check   changes nothing: lists the files that differ
#                                  and fails when there is any
# lang/StringIds.h is left to its generator (tools/strings/make_strings.py).
set -euo pipefail
check=false
case "${1:-}" in
  "") ;;
  --check) check=true ;;
  *) echo "usage: bash tools/format.sh [--check]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
formatter=clang-format-14
if ! command -v "$formatter" >/dev/null; then
  echo "$formatter is missing: install the packages of tools/packages.sh" >&2
  exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -vx 'lang/StringIds.h')

if ! $check; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$formatter" -i --style=file
  exit 0
fi
differ=()
for file in "${files[@]}"; do
  "$formatter" --style=file "$file" | cmp -s - "$file" || differ+=("$file")
done
if [ ${#differ[@]} -gt 0 ]; then
  echo "Not formatted as .clang-format says (bash tools/format.sh rewrites them):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
echo "All ${#files[@]} source files are formatted."
