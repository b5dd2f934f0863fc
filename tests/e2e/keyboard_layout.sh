#!/usr/bin/env bash
# The display's keyboard layout picks the map at a first start: after
# `setxkbmap de` the German map is drawn (its characters on the keys and its
# name in the label), where `setxkbmap us` leaves the US picture as it is.
set -euo pipefail
program=${1:?usage: keyboard_layout.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "
program_args=(--no-sound)

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo xprop import compare setxkbmap /usr/bin/convert
start_session

# The keyboard rows and the map label below them, in the field's own pixels.
shot_keyboard() {  # NAME
  field_origin
  import -window root -crop "640x260+${left}+$((top + 170))" +repage "$tmp/$1.png"
}
run_with_layout() {  # LAYOUT NAME
  setxkbmap "$1"
  xprop -root _XKB_RULES_NAMES | grep -q "\"$1\"" || fail "setxkbmap $1 did not take"
  rm -rf "$XDG_DATA_HOME"  # a first start each time
  start_program
  sleep 1
  shot_keyboard "$2"
  stop_program
}
run_with_layout us us
run_with_layout de de

differing=$(compare -metric AE "$tmp/us.png" "$tmp/de.png" null: 2>&1 || true)
echo "keyboard pixels that differ between us and de: $differing"
[ "${differing%% *}" -gt 2000 ] || fail "the German layout drew the same keyboard as the US one"
# The map's name shows in the label at the field's bottom left: its pixels differ.
label() { /usr/bin/convert "$tmp/$1.png" -crop 86x24+0+236 +repage "$tmp/$1-label.png"; }
label us
label de
label_differs=$(compare -metric AE "$tmp/us-label.png" "$tmp/de-label.png" null: 2>&1 || true)
[ "${label_differs%% *}" -gt 50 ] || fail "the label does not name another map ($label_differs)"
echo "PASS"
