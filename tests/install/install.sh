#!/usr/bin/env bash
# cmake --install into a scratch prefix: every file where the desktop looks for
# it, the installed program reaching its main window with a fresh data folder
# filled from the prefix, nothing written under the prefix, and all of it again
# after the prefix has been moved elsewhere.
set -euo pipefail
build=${1:?usage: install.sh BUILD-DIR APP-ID}
app_id=${2:?usage: install.sh BUILD-DIR APP-ID}
title="Welcome to Pimwick's Razire Vadid  "

source "$(dirname "$0")/../e2e/lib/session.bash"
require_tools Xvfb xdotool cmake
start_session

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install failed"; }

shipped=(us_eng.kmp Num_pad.kmp NUM_PAD.BMP PIMWICK.HLP)
expected=(
  bin/pimwick
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man6/pimwick.6.gz
  share/doc/pimwick/copyright
  share/pimwick/screenshots/main-window.png
)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
for f in "${shipped[@]}"; do expected+=("share/pimwick/$f"); done
for f in "${expected[@]}"; do [ -s "$prefix/$f" ] || fail "not installed: $f"; done
[ -x "$prefix/bin/pimwick" ] || fail "bin/pimwick is not executable"
echo "ok: ${#expected[@]} files installed"

# Starts the program under PREFIX with a data folder of its own; checks the
# shipped files came from PREFIX and that PREFIX is unchanged afterwards.
run_installed() {
  local at=$1 data=$2
  find "$at" -printf '%P %s %T@\n' | sort >"$tmp/before"
  export XDG_DATA_HOME=$data
  program="$at/bin/pimwick"
  program_args=(--no-sound)
  start_program
  local f
  for f in "${shipped[@]}"; do
    cmp -s "$at/share/pimwick/$f" "$data/pimwick/$f" || fail "$f in the new data folder differs from $at/share/pimwick/$f"
  done
  stop_program
  find "$at" -printf '%P %s %T@\n' | sort >"$tmp/after"
  diff "$tmp/before" "$tmp/after" >&2 || fail "something under $at changed at run time"
}

run_installed "$prefix" "$tmp/data1"
echo "ok: the installed program reached its main window and filled $tmp/data1/pimwick"

# A prefix moved after installing: the program still finds its files beside itself.
mv "$prefix" "$tmp/moved"
run_installed "$tmp/moved" "$tmp/data2"
echo "ok: the same from the moved prefix"
echo "PASS"
