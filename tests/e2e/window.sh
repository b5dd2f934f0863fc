#!/usr/bin/env bash
# The real program under its own Xvfb: the main window's title, its fixed
# 640 x 450 client area, Ctrl+R swapping to the racing menu bar and back, and
# a clean exit through Game / Exit.
set -euo pipefail
program=${1:?usage: window.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo xprop import compare
start_session
start_program
echo "main window after $SECONDS s"

# Only the main window (and its own menu bar and field windows) left: no popup
# still holds the keyboard.
settle() {
  local until=$((SECONDS + 20))
  while [ $SECONDS -lt $until ]; do
    local n
    n=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vxF -f <(own_windows) | wc -l || true)
    [ "$n" = "0" ] && return 0
    sleep 0.3
  done
  fail "a popup stayed open"
}
# Entering the race shows READY, SET, GO once the course is drawn: wait for it to
# open, then for it to close, before the next key.
announce_done() {
  local until=$((SECONDS + 5))
  while [ $SECONDS -lt $until ] && [ "$(popups_open)" = 0 ]; do sleep 0.1; done
  settle
}
settle

[ "$(xdotool getwindowname "$wid")" = "$title" ] || fail "title is '$(xdotool getwindowname "$wid")'"

info=$(xwininfo -id "$wid")
width=$(sed -n 's/^ *Width: //p' <<<"$info")
height=$(sed -n 's/^ *Height: //p' <<<"$info")
left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
[ "$width" = 640 ] || fail "window width $width"
xwininfo -children -id "$wid" | grep -q " 640x450+0+$((height - 450)) " || fail "no 640x450 client area below the menu bar"
menu_height=$((height - 450))
[ "$menu_height" -ge 15 ] && [ "$menu_height" -le 40 ] || fail "menu bar height $menu_height"
hints=$(xprop -id "$wid" WM_NORMAL_HINTS)
grep -q "minimum size: 640 by $height" <<<"$hints" && grep -q "maximum size: 640 by $height" <<<"$hints" \
  || fail "the window can be resized: $hints"
# Centred on the 1024 x 768 screen with the frame the window manager drew
# (none without one), from the start and again after a minimise and restore.
centred_client "$menu_height"
[ "$left,$top" = "$centre_left,$centre_top" ] \
  || fail "client area at $left,$top, not at $centre_left,$centre_top where the centred frame puts it"
echo "client 640x450 under a ${menu_height}-pixel menu bar at $left,$top"
if [ "$window_manager" != none ]; then
  xdotool windowminimize --sync "$wid"
  sleep 0.5
  xdotool windowactivate --sync "$wid" 2>/dev/null
  sleep 1
  place=$(xwininfo -id "$wid" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | paste -sd,)
  [ "$place" = "$left,$top" ] || fail "minimised and restored, the client area moved from $left,$top to $place"
  echo "minimised and restored in the same place"
fi

bar_shot() { import -window root -crop "640x${menu_height}+${left}+${top}" "$tmp/$1.png"; }
same() { [ "$(compare -metric AE "$tmp/$1.png" "$tmp/$2.png" null: 2>&1 || true)" = "0" ]; }
wait_bar() {  # wait_bar NAME REFERENCE same|differs
  local until=$((SECONDS + 15))
  while [ $SECONDS -lt $until ]; do
    bar_shot "$1"
    if [ "$3" = same ] && same "$1" "$2"; then return 0; fi
    if [ "$3" = differs ] && ! same "$1" "$2"; then return 0; fi
    sleep 0.3
  done
  fail "menu bar $1 never $3 from $2"
}
press() { xdotool windowfocus --sync "$wid" && xdotool key "$1"; }

bar_shot typing
press ctrl+r
wait_bar racing typing differs
announce_done
echo "Ctrl+R shows the racing menu bar"
press ctrl+r
wait_bar back typing same
settle
echo "Ctrl+R again brings the typing-class bar back"
press ctrl+r
wait_bar racing2 racing same
announce_done
press ctrl+r
wait_bar back2 typing same
settle

# Game / Exit by its mnemonics closes the window and ends the program.
press alt+g
sleep 0.5
xdotool key x
for _ in $(seq 150); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end after Game / Exit"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" = 0 ] || fail "exit status $status"
echo "PASS: closed cleanly after $SECONDS s"
