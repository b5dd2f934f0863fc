#!/usr/bin/env bash
# A race in the real program under its own Xvfb: Ctrl+R, the course shown and
# READY/SET/GO, the level-1 words typed (the runner thrown back by the tyres on
# the way), the course won with its message, then the next course lost to the
# rival with GAME OVER. The course is worked out with the game's rules.
set -euo pipefail
program=${1:?usage: race.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "
convert=/usr/bin/convert

source "$(dirname "$0")/lib/session.bash"
source "$(dirname "$0")/lib/race_course.bash"
require_tools Xvfb xdotool xwininfo import compare "$convert"
start_session
start_program

field_origin

wait_popup() {  # SECONDS WHAT: until a popup of ours shows
  local until=$((SECONDS + $1))
  while [ "$(popups_open)" = 0 ]; do
    [ $SECONDS -lt $until ] || fail "$2 did not show"
    sleep 0.1
  done
}
wait_closed() {  # SECONDS WHAT
  local until=$((SECONDS + $1))
  while [ "$(popups_open)" != 0 ]; do
    [ $SECONDS -lt $until ] || fail "$2 did not close"
    sleep 0.2
  done
}
shot() { import -window root -crop "640x450+${left}+${top}" "$tmp/$1.png"; }
# Pixels of a colour in a rectangle of the field: COLOUR X Y W H
count() {
  import -window root -crop "$4x$5+$((left + $2))+$((top + $3))" "$tmp/count.png"
  "$convert" "$tmp/count.png" -fill black +opaque "$1" -fill white -opaque "$1" -format "%[fx:int(mean*w*h+0.5)]" info:
}
press() { xdotool windowfocus --sync "$wid" && xdotool key "$@"; }
type_text() { xdotool windowfocus --sync "$wid" && xdotool type --delay 60 -- "$1"; }

wait_closed 20 "the start-up windows"
sleep 0.5

first_race_course v m f j r u
echo "course: a=$a b=$b c=$c, words ${words[*]}"

press ctrl+r
wait_popup 10 "READY, SET, GO"
sleep 1.5
import -window root "$tmp/ready.png"
wait_closed 10 "READY, SET, GO"
shot course
[ "$(count yellow 0 0 640 450)" -gt 300 ] || fail "no yellow words on the course"
echo "course shown after READY, SET, GO"

# Every word before the tyres of row B: the runner runs into them and is thrown back.
tyres=$((6 + b))
for i in $(seq 0 $((tyres - 1))); do type_text "${words[i]}"; done
sleep 1
shot midrace
[ "$(count red 0 0 640 450)" -gt 100 ] || fail "typed words are not red"
red_typed=$(count red 0 0 640 450)
sleep 6
shot knockback
for i in $(seq "$tyres" 16); do type_text "${words[i]}"; done
echo "all 17 words typed"
wait_popup 40 "the congratulation"
sleep 1.5
import -window root "$tmp/won.png"
# The message shows for eleven seconds, or until clicked.
popup=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vxF -f <(own_windows) | head -1)
xdotool mousemove --window "$popup" 20 20 click 1
wait_closed 20 "the congratulation"
sleep 0.5
shot level2
echo "course won: $red_typed red pixels while racing"

# The second course is lost: nothing typed, the rival catches the waiting runner.
wait_popup 60 "GAME OVER"
sleep 1
import -window root "$tmp/gameover.png"
press space  # a key closes it at once
wait_closed 15 "GAME OVER"
sleep 0.5
shot lost
echo "PASS: a race won and one lost ($SECONDS s)"
