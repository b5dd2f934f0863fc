#!/usr/bin/env bash
# The Debian package: built by CPack, its name, fields and contents, lintian
# without errors, and the program unpacked from it into a scratch root reaching
# its main window with the data files found beside it.
set -euo pipefail
build=${1:?usage: package.sh BUILD-DIR APP-ID VERSION}
app_id=${2:?usage: package.sh BUILD-DIR APP-ID VERSION}
version=${3:?usage: package.sh BUILD-DIR APP-ID VERSION}
title="Welcome to Pimwick's Razire Vadid  "

source "$(dirname "$0")/../e2e/lib/session.bash"
require_tools cpack dpkg-deb dpkg-shlibdeps lintian Xvfb xdotool
start_session

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log"; fail "cpack failed"; }
deb="$tmp/pkg/pimwick_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb; made: $(ls "$tmp/pkg")"
echo "ok: $(basename "$deb"), $(stat -c %s "$deb") bytes"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pimwick ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
# From the binary (shlibdeps) and the files the game needs at run time.
for dep in libqt6gui6 libqt6widgets6 libfluidsynth3 "timgm6mb-soundfont | sf2-soundfont-gm" fonts-liberation2 fonts-wqy-microhei; do
  grep -qF "$dep" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
echo "ok: fields; Depends: $depends"

dpkg-deb --contents "$deb" | awk '{print $NF}' >"$tmp/contents"
shipped=(us_eng.kmp Num_pad.kmp NUM_PAD.BMP PIMWICK.HLP)
expected=(
  ./usr/games/pimwick
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  ./usr/share/man/man6/pimwick.6.gz
  ./usr/share/doc/pimwick/copyright
  ./usr/share/doc/pimwick/changelog.gz
  ./usr/share/pimwick/screenshots/main-window.png
)
for size in 16 24 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
for f in "${shipped[@]}"; do expected+=("./usr/share/pimwick/$f"); done
for f in "${expected[@]}"; do grep -qxF "$f" "$tmp/contents" || fail "the package lacks $f"; done
echo "ok: the package holds all ${#expected[@]} files"

lintian_status=0
lintian --fail-on error "$deb" >"$tmp/lintian" 2>&1 || lintian_status=$?
grep -v "running with root privileges" "$tmp/lintian" || true
[ "$lintian_status" = 0 ] || fail "lintian found errors"
echo "ok: lintian without errors"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
[ "$("$root/usr/games/pimwick" --version)" = "pimwick $version" ] || fail "--version of the unpacked program"
export XDG_DATA_HOME="$tmp/data"
program="$root/usr/games/pimwick"
program_args=(--no-sound)
start_program
for f in "${shipped[@]}"; do
  cmp -s "$root/usr/share/pimwick/$f" "$XDG_DATA_HOME/pimwick/$f" || fail "$f was not copied from the unpacked package"
done
stop_program
echo "PASS: the unpacked program reached its main window"
