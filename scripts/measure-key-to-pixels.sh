#!/usr/bin/env bash
# From a key to the pixels it changes: in a lesson (Adaptive, LEVEL 1) the
# game is sent each presented key through XTest, and key_to_pixels.cpp times
# the key event to the first changed pixels of the play field, in the window
# and in full screen (the field scaled to the 1920 x 1080 screen), beside a
# bare Qt window that repaints a box at each key, in a window and full screen.
# Every program takes its turn in each round on one Xvfb display with openbox
# (and a PulseAudio server on a null sink for the game's sound); several game
# builds take turns too. Each game run types the lesson's first 27 keys (the
# 28th ends it), each one after the field was still for half a second. Prints
# the median and 95th percentile in ms of all the keys of the rounds.
# usage: scripts/measure-key-to-pixels.sh [--rounds N] [--no-sound] PATH-TO-PIMWICK...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=3
sound=()
programs=()
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --no-sound) sound=(--no-sound); shift ;;
    *) programs+=("$(realpath "$1")"); shift ;;
  esac
done
[ ${#programs[@]} -gt 0 ] || { echo "usage: measure-key-to-pixels.sh [--rounds N] [--no-sound] PATH-TO-PIMWICK..."; exit 2; }
title="Welcome to Pimwick's Razire Vadid  "
source "$here/../tests/e2e/lib/session.bash"
source "$here/../tests/e2e/lib/lesson_keys.bash"
source "$here/lib/measure.bash"
require_tools Xvfb xdotool xwininfo pkg-config
export PIMWICK_E2E_SCREEN=1920x1080x24
start_session
start_sound_server

helper="$tmp/key_to_pixels"
g++ -O2 -std=c++17 "$here/key_to_pixels.cpp" -o "$helper" $(pkg-config --cflags --libs xcb xcb-xtest xcb-damage) \
  || fail "key_to_pixels does not build (scripts/install-deps.sh installs its libraries)"
bare="$tmp/bare_window"
g++ -O2 -fPIC -std=c++17 "$here/bare_qt_window.cpp" -o "$bare" $(pkg-config --cflags --libs Qt6Widgets) \
  || fail "the bare window does not build"

# Sends KEYS to $wid and appends each key's ms to OUT.
time_keys() {  # OUT KEYS
  focus_window
  "$helper" "$wid" "$2" >>"$1" || fail "key_to_pixels failed"
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended while it was typed at"
}

game_lesson() {  # OUT full|window PROGRAM
  start_game "$3" "${sound[@]}"
  start_lesson "$2"
  first_lesson_keys
  local text=""
  for k in "${keys[@]:0:27}"; do text+="$k"; done
  time_keys "$1" "$text"
  stop_program
}

bare_window() {  # OUT [--full-screen]
  "$bare" --keys "${@:2}" >"$tmp/bare.log" 2>&1 &
  app_pid=$!
  wait_window "the bare window" --name '^bare$'
  sleep 1
  time_keys "$1" "vmfjruvmfjruvmfjruvmfjruvmf"
  stop_program
}

for round in $(seq "$rounds"); do
  for i in "${!programs[@]}"; do
    game_lesson "$tmp/window$i" window "${programs[$i]}"
    game_lesson "$tmp/full$i" full "${programs[$i]}"
  done
  bare_window "$tmp/bare"
  bare_window "$tmp/barefull" --full-screen
  echo "round $round done"
done

row() {  # NAME FILE: median, 95th percentile, keys timed, keys that changed nothing
  grep -v none "$2" | sort -n | awk -v name="$1" -v missed="$(grep -c none "$2" || true)" '{a[NR] = $1} END {
    m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    p = int(0.95 * NR + 0.999); if (p < 1) p = 1
    printf "%-50s %8.2f %8.2f %6d %6d\n", name, m, a[p], NR, missed }'
}
echo "key to changed pixels in ms, all keys of $rounds rounds${sound:+ (${sound[*]})}"
printf "%-50s %8s %8s %6s %6s\n" "" median p95 keys none
for i in "${!programs[@]}"; do
  name=$(printf %s "${programs[$i]}" | tail -c 36)
  row "$name: lesson, window" "$tmp/window$i"
  row "$name: lesson, full screen" "$tmp/full$i"
done
row "bare Qt window, 640 x 450" "$tmp/bare"
row "bare Qt window, full screen" "$tmp/barefull"
