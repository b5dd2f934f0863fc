#!/usr/bin/env bash
# The real program under its own Xvfb: the main window cannot be resized.
# Without a window manager a resize asked from outside reaches the window; it is
# undone and the window goes back to the centre of the screen from wherever it
# was moved. A window manager already refuses a size outside the window's fixed
# size hints, so there the window keeps its size and place. A move alone leaves
# the window where it was put. Under a window manager, minimising is allowed and
# leaves the window where it is; restoring it is a size change again, so the
# window comes back at the centre, reckoned with the frame the manager drew.
set -euo pipefail
program=${1:?usage: window_size.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo xprop
start_session
start_program
echo "main window after $SECONDS s"

geometry() {  # WIDTH HEIGHT LEFT TOP of the program's window, the frame left out
  local info
  info=$(xwininfo -id "$wid")
  echo "$(sed -n 's/^ *Width: //p' <<<"$info") $(sed -n 's/^ *Height: //p' <<<"$info")" \
       "$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") $(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")"
}
# Waits until the window shows GEOMETRY, or fails with WHAT.
wait_geometry() {  # GEOMETRY WHAT
  local until=$((SECONDS + 10)) now
  while [ $SECONDS -lt $until ]; do
    now=$(geometry)
    [ "$now" = "$1" ] && return 0
    sleep 0.2
  done
  fail "$2: the window shows $(geometry), not $1"
}

# The place the program chose at start-up is the centre (window.sh checks it).
wait_geometry "$(geometry)" "start-up"
sleep 1
centred=$(geometry)
read -r width height left top <<<"$centred"
[ "$width" = 640 ] || fail "window width $width at start"
echo "centred: ${width}x${height} at $left,$top"

# Moved away first, so that coming back to the centre shows.
xdotool windowmove "$wid" 40 30
sleep 1
moved=$(geometry)
[ "$moved" != "$centred" ] || fail "the window did not move"
read -r _ _ moved_left moved_top <<<"$moved"
echo "moved to $moved_left,$moved_top: stays there"
sleep 1
[ "$(geometry)" = "$moved" ] || fail "a move alone was undone: $(geometry)"

for size in "900 700" "320 200"; do
  read -r w h <<<"$size"
  xdotool windowsize "$wid" "$w" "$h"
  if [ "$window_manager" = none ]; then
    wait_geometry "$centred" "resize to $w x $h asked"
    echo "resize to $w x $h asked: back to ${width}x${height} at the centre"
    xdotool windowmove "$wid" 40 30
    wait_geometry "$moved" "move back to 40,30"
  else
    sleep 1
    [ "$(geometry)" = "$moved" ] || fail "resize to $w x $h asked: the window shows $(geometry), not $moved"
    echo "resize to $w x $h asked: refused by the window manager, still ${width}x${height}"
  fi
done

if [ "$window_manager" != none ]; then
  xdotool windowminimize --sync "$wid"
  xprop -id "$wid" WM_STATE | grep -qi iconic || fail "the window was not minimised: $(xprop -id "$wid" WM_STATE)"
  sleep 1
  [ "$(geometry)" = "$moved" ] || fail "minimising moved the window: $(geometry)"
  echo "minimised where it was"
  centred_client $((height - 450))
  xdotool windowactivate --sync "$wid" 2>/dev/null
  wait_geometry "$width $height $centre_left $centre_top" "restored after minimising"
  echo "restored: back at the centre, client area at $centre_left,$centre_top"
fi

stop_program
echo "PASS after $SECONDS s"
