#!/usr/bin/env bash
# Text practice in the real program under its own Xvfb: EXAM's first passage
# typed in part with wrong keys between, the typed part grey over its line and
# the rest still white; then a UTF-8 file with line feeds opened from the file
# dialog, its first line typed with an accented letter and the page moving on.
set -euo pipefail
program=${1:?usage: text_practice.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "
convert=/usr/bin/convert

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo import "$convert"
start_session
start_program

field_origin

wait_closed() {
  local until=$((SECONDS + $1))
  while [ "$(popups_open)" != 0 ]; do
    [ $SECONDS -lt $until ] || fail "$2 did not close"
    sleep 0.2
  done
}
shot() { import -window root -crop "640x450+${left}+${top}" "$tmp/$1.png"; }
# Pixels of a colour in practice line N (0..3), from x 16 to 625: COLOUR N
# White ink is anti-aliased: near-white counts as white.
line_count() {
  local fuzz=0%
  [ "$1" = white ] && fuzz=25%
  import -window root -crop "609x16+$((left + 16))+$((top + 118 + 18 * $2))" "$tmp/line.png"
  "$convert" "$tmp/line.png" -fuzz $fuzz -fill black +opaque "$1" -fill white -opaque "$1" -format "%[fx:int(mean*w*h+0.5)]" info:
}
wait_grey() {  # LINE MINIMUM WHAT
  local until=$((SECONDS + 15))
  while [ "$(line_count "#808080" "$1")" -lt "$2" ]; do
    [ $SECONDS -lt $until ] || fail "$3"
    sleep 0.2
  done
}
press() { xdotool windowfocus --sync "$wid" && xdotool key --delay 120 "$@"; }
type_text() { xdotool windowfocus --sync "$wid" && xdotool type --delay 80 -- "$1"; }

wait_closed 20 "the start-up windows"
sleep 0.5

# Key Set / EXAM: the first passage on a black page.
press alt+k Down Down Down Return
until=$((SECONDS + 10))
while [ "$(line_count white 0)" -lt 50 ]; do
  [ $SECONDS -lt $until ] || fail "EXAM showed no passage"
  sleep 0.2
done
[ "$(line_count "#808080" 0)" -lt 20 ] || fail "the passage starts typed"
type_text "If all"
press q Return BackSpace   # wrong keys: nothing advances
type_text " else fails, read the"
wait_grey 0 400 "the typed part of the passage is not grey"
sleep 0.5
shot exam
white_rest=$(line_count white 0)
[ "$white_rest" -gt 50 ] || fail "the untyped rest of the line is gone"
[ "$(line_count white 1)" -gt 50 ] || fail "the second line is gone"
echo "EXAM: typed part grey, the rest white ($white_rest white pixels left on line 1)"

# Key Set / Open Text File...: a UTF-8 file whose lines end in line feeds alone.
printf 'caf\xc3\xa9 au lait\nsecond line\n' >"$tmp/utf8.txt"
press alt+k Down Down Down Down Return
until=$((SECONDS + 10))
while [ "$(popups_open)" = 0 ]; do
  [ $SECONDS -lt $until ] || fail "the file dialog did not open"
  sleep 0.2
done
sleep 1
dialog=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vxF -f <(own_windows) | head -1)
xdotool windowfocus --sync "$dialog"
xdotool type --delay 40 -- "$tmp/utf8.txt"
xdotool key Return
wait_closed 10 "the file dialog"
sleep 0.5
shot file_open
[ "$(line_count white 1)" -gt 40 ] || fail "the file's second line is not on its own line"
type_text "caf"
press eacute
type_text " au lait"
wait_grey 0 300 "the file's first line is not typed"
type_text "sec"
wait_grey 1 60 "typing did not move on to the second line"
sleep 0.5
shot file_typed
echo "PASS: EXAM and a UTF-8 file typed ($SECONDS s)"
