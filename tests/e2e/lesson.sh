#!/usr/bin/env bash
# A learner's first lesson in the real program under its own Xvfb: LEVEL 1 and
# Adaptive chosen from the menus, Ctrl+N, the presented key and its highlight
# still on screen a second after GO and after a menu opened and closed, the
# presented keys typed at a brisk pace with no further input (keys typed during
# the game's short waits must be judged right after them), the bonus row typed,
# and the level number in its box changes for level 2.
# The generator starts at seed 1 and nothing else draws from it before the
# lesson, so the keys of a fresh start are computed here with the same rules.
set -euo pipefail
program=${1:?usage: lesson.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "
convert=/usr/bin/convert

source "$(dirname "$0")/lib/session.bash"
source "$(dirname "$0")/lib/lesson_keys.bash"
require_tools Xvfb xdotool xwininfo import compare od "$convert"
start_session
start_program
sleep 1

field_origin

press() { focus_window && xdotool key --delay 150 "$@"; }
# Speed: Very Slow first (so the choice is seen in the settings), then Adaptive.
choose 528 2000 "Very Slow" alt+s Return
choose 528 0 "Adaptive" alt+s Down Down Down Down Down Return
choose 532 2 "LEVEL 2" alt+k Right Down Return  # Key Set / Predefined Key Sets / LEVEL 2
choose 532 1 "LEVEL 1" alt+k Right Return       # and back to LEVEL 1
echo "menus: Adaptive and LEVEL 1 chosen"

# Box B (98, 412)-(257, 438) shows the level number in white.
box_b() { import -window root -crop "159x26+$((left + 98))+$((top + 412))" "$tmp/$1.png"; }
count() {  # IMAGE COLOUR: the pixels of exactly that colour
  "$convert" "$tmp/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" -format "%[fx:int(mean*w*h+0.5)]" info:
}
ink() { count "$1" white; }
field_part() {  # NAME X Y WIDTH HEIGHT, in play-field coordinates
  import -window root -crop "${4}x${5}+$((left + $2))+$((top + $3))" "$tmp/$1.png"
}
wait_box_b() {  # NAME REFERENCE|- : until box B has ink and differs from REFERENCE
  local until=$((SECONDS + ${3:-20}))
  while [ $SECONDS -lt $until ]; do
    box_b "$1"
    if [ "$(ink "$1")" -gt 5 ]; then
      [ "$2" = - ] && return 0
      [ "$(compare -metric AE "$tmp/$1.png" "$tmp/$2.png" null: 2>&1 || true)" != 0 ] && return 0
    fi
    sleep 0.3
  done
  fail "box B never showed a new level number ($1)"
}

press ctrl+n
wait_box_b level1 -
import -window root "$tmp/lesson.png"
echo "lesson started: level number shown"

first_lesson_keys
# The bonus row: 33 characters from the set without its space, then Beginner's spaces.
chars=()
for c in "${pool[@]}"; do [ "$c" != ' ' ] && chars+=("$c"); done
row=()
for i in $(seq 0 32); do rnd; row[i]=${chars[r * ${#chars[@]} / 32768]}; done
for i in 3 7 11 15 19 24 28; do row[i]=' '; done

# The first key is presented in white in the big box (294, 48)-(342, 98), and
# its key on the keyboard carries the gold frame of the highlight; on the
# built-in layout the highlight of "v" is drawn at (252, 334).
[ "${keys[0]}" = v ] || fail "the first key is '${keys[0]}', not the v this check knows the place of"
expect_presented() {  # WHEN
  field_part "big-$1" 294 48 48 50
  field_part "key-$1" 248 330 56 60
  [ "$(ink "big-$1")" -gt 40 ] || fail "no presented key in the big box $1"
  [ "$(count "key-$1" '#FFCC33')" -gt 60 ] || fail "no highlight on the presented key $1"
}
sleep 1
expect_presented "a second after GO"
press alt+s
sleep 1
import -window root "$tmp/menu-open.png"
press Escape
sleep 1
expect_presented "after a menu opened and closed"
echo "the presented key and its highlight stay on screen"

type_keys() {  # DELAY KEY...
  local delay=$1 text=""
  shift
  for c in "$@"; do text+="$c"; done
  focus_window
  xdotool type --delay "$delay" -- "$text"
}
# At this pace keys arrive during the mark and blink waits; nothing else is
# sent until the bonus row appears, not even a mouse move.
type_keys 600 "${keys[@]}"
echo "typed the lesson: ${keys[*]}"
# "Pop up after every practice." starts on: the report opens and Return closes it.
until=$((SECONDS + 30))
report=""
while [ -z "$report" ]; do
  report=$(xdotool search --name '^Report and Analysis$' 2>/dev/null | head -1 || true)
  [ -n "$report" ] && break
  [ $SECONDS -lt $until ] || fail "the report did not open after the lesson"
  sleep 0.3
done
sleep 0.5
xdotool windowfocus --sync "$report" && xdotool key Return
echo "the report opened and closed"
# 100 % accuracy is above Beginner's threshold: the row appears in green.
until=$((SECONDS + 40))
while :; do
  import -window root -crop "600x24+$((left + 24))+$((top + 123))" "$tmp/row.png"
  green=$("$convert" "$tmp/row.png" -fill black +opaque lime -fill white -opaque lime -format "%[fx:int(mean*w*h+0.5)]" info:)
  [ "$green" -gt 50 ] && break
  [ $SECONDS -lt $until ] || fail "the bonus row did not appear"
  sleep 0.3
done
import -window root "$tmp/challenge.png"
echo "the bonus row is shown"
type_keys 120 "${row[@]}"
echo "typed the bonus row"

wait_box_b level2 level1 40
import -window root "$tmp/level2.png"
echo "PASS: the level number changed after the lesson and its bonus row ($SECONDS s)"
