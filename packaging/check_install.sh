#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR with prefix /usr, checks the
# installed tree, runs the desktop file and AppStream validators on it, and
# starts the installed program: --version, and offscreen with its help window
# open, which must read the help file from the installed data folder.
# Usage: check_install.sh CMAKE BUILD_DIR APP_ID VERSION DESKTOP_FILE_VALIDATE APPSTREAMCLI
set -uo pipefail

cmake=$1 build=$2 id=$3 version=$4 desktop_validate=$5 appstreamcli=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  echo "${w}x${h}"
}

# Starts a program offscreen with its help window open and waits for the line
# naming the help file it read; prints that line.
help_file_read_by() {
  local program=$1 log=$work/help.log
  mkdir -p "$work/data" "$work/config" "$work/xdg-data" "$work/xdg-dirs"
  : >"$log"
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="lumora.help.info=true" \
    XDG_DATA_HOME="$work/xdg-data" XDG_DATA_DIRS="$work/xdg-dirs" XDG_RUNTIME_DIR="$work" \
    "$program" --data-dir "$work/data" --config-dir "$work/config" --show-help 2>"$log" >/dev/null &
  local pid=$!
  for _ in $(seq 1 300); do
    grep -qE "read [0-9]+ topics from|cannot read" "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -E "read [0-9]+ topics from|cannot read" "$log" || { echo "(no help line; the program said:)"; cat "$log"; }
}

echo "== install into $root"
if ! DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install failed"
  exit 1
fi

echo "== installed tree"
share=$root/usr/share
[ -x "$root/usr/bin/lumora" ] || fail "usr/bin/lumora missing or not executable"
[ -f "$root/usr/libexec/lumora/lumora_window.so" ] || fail "usr/libexec/lumora/lumora_window.so missing"
[ -f "$root/usr/libexec/lumora/lumora_charts.so" ] || fail "usr/libexec/lumora/lumora_charts.so missing"
[ -f "$root/usr/libexec/lumora/lumora_commands.so" ] || fail "usr/libexec/lumora/lumora_commands.so missing"
for file in "$share/lumora/LumoHelp.hlp" "$share/lumora/LumoHelp_fr.hlp" "$share/lumora/LumoHelp_es.hlp" "$share/lumora/LumoHelp_de.hlp" \
  "$share/applications/$id.desktop" "$share/metainfo/$id.metainfo.xml" \
  "$share/man/man1/lumora.1.gz" "$share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -s "$file" ] || fail "${file#"$root"/} missing or empty"
done
[ -e "$root/usr/bin/LumoHelp.hlp" ] && fail "the help file was also installed beside the program"
for size in 16 22 24 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
  if [ ! -f "$icon" ]; then
    fail "${icon#"$root"/} missing"
  elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
    fail "${icon#"$root"/} is $(png_size "$icon"), not ${size}x${size}"
  fi
done
grep -q "<svg" "$share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "the desktop file does not name the icon $id"
grep -qx "Exec=lumora" "$share/applications/$id.desktop" || fail "the desktop file does not start lumora"
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" || fail "the metainfo has no release $version"
zcat "$share/man/man1/lumora.1.gz" >"$work/lumora.1" || fail "the manual page is not gzip-compressed"
grep -q "/usr/share/lumora/LumoHelp.hlp" "$work/lumora.1" || fail "the manual page does not name the installed help file"
grep -q "Lumora $version" "$work/lumora.1" || fail "the manual page does not carry version $version"

echo "== validators"
"$desktop_validate" "$share/applications/$id.desktop" || fail "desktop-file-validate"
"$appstreamcli" validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$work/lumora.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page gives warnings: $warnings"
fi

echo "== installed program"
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/lumora" --version 2>&1)
[ "$said" = "lumora $version" ] || fail "lumora --version said: $said"
# A command word runs in the installed command module, mapping no Qt.
mkdir -p "$work/words"
loaded=$(env -u DISPLAY -u WAYLAND_DISPLAY LD_DEBUG=libs "$root/usr/bin/lumora" --data-dir "$work/words" list 2>&1 >/dev/null)
grep -q "libexec/lumora/lumora_commands.so" <<<"$loaded" || fail "lumora list did not load the installed command module"
grep -q "libQt6" <<<"$loaded" && fail "lumora list mapped Qt"


expected=$(realpath "$share/lumora/LumoHelp.hlp")
line=$(help_file_read_by "$root/usr/bin/lumora")
echo "$line"
[[ "$line" == *"read "*" topics from $expected" ]] || fail "the installed program did not read $expected"

echo "== program in the build folder"
line=$(help_file_read_by "$build/lumora")
echo "$line"
[[ "$line" == *"read "*" topics from $(realpath "$build")/LumoHelp.hlp" ]] ||
  fail "the program in the build folder did not read the help file beside it"

[ "$failures" -eq 0 ] && echo "all checks passed"
[ "$failures" -eq 0 ]
