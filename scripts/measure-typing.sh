#!/usr/bin/env bash
# CPU while a learner types, with sound on: the game and its sound server in a
# lesson (Adaptive, a key every 0.5 s), the same lesson with --no-sound, both
# again in full screen (the field scaled to the 1920 x 1080 screen), and a
# race typed at 0.3 s a key; Tux Typing (/usr/games/tuxtype, when installed)
# in its first lesson and a bare Qt window, each typed at 0.5 s a key. Every
# program takes its turn in each round on one Xvfb display with openbox and one
# PulseAudio server on a null sink; several game builds take turns too. CPU is
# the scheduler's run time of every thread over the typing only, in percent of one core;
# medians of the rounds, with the lowest and highest beside them.
# usage: scripts/measure-typing.sh [--rounds N] PATH-TO-PIMWICK...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=3
programs=()
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    *) programs+=("$(realpath "$1")"); shift ;;
  esac
done
[ ${#programs[@]} -gt 0 ] || { echo "usage: measure-typing.sh [--rounds N] PATH-TO-PIMWICK..."; exit 2; }
title="Welcome to Pimwick's Razire Vadid  "
source "$here/../tests/e2e/lib/session.bash"
source "$here/../tests/e2e/lib/lesson_keys.bash"
source "$here/../tests/e2e/lib/race_course.bash"
source "$here/lib/measure.bash"
require_tools Xvfb xdotool xwininfo pkg-config
export PIMWICK_E2E_SCREEN=1920x1080x24
start_session
start_sound_server

bare="$tmp/bare_window"
g++ -O2 -fPIC -std=c++17 "$here/bare_qt_window.cpp" -o "$bare" $(pkg-config --cflags --libs Qt6Widgets) \
  || fail "the bare window does not build"
tuxtype=""
[ -x /usr/games/tuxtype ] && tuxtype=/usr/games/tuxtype

# Runs "$@" (the typing) and appends "game% server%" for $app_pid to file $1.
measure() {
  local out=$1 g0 p0 t0 g1 p1 t1
  shift
  g0=$(cpu_ns "$app_pid"); p0=$(cpu_ns "$pulse_pid"); t0=$(date +%s%N)
  "$@"
  g1=$(cpu_ns "$app_pid"); p1=$(cpu_ns "$pulse_pid"); t1=$(date +%s%N)
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended while it was typed at"
  awk -v g=$((g1 - g0)) -v p=$((p1 - p0)) -v ns=$((t1 - t0)) \
    'BEGIN { printf "%.3f %.3f\n", 100 * g / ns, 100 * p / ns }' >>"$out"
}

# A key every $1 ms: xdotool waits its delay half after the press, half after the release.
type_at() { focus_window && xdotool type --delay $((2 * $1)) -- "$2"; }

game_lesson() {  # OUT full|window PROGRAM [OPTION...]
  local out=$1 screen=$2
  shift 2
  start_game "$@"
  start_lesson "$screen"
  first_lesson_keys
  local text=""
  for k in "${keys[@]:0:24}"; do text+="$k"; done
  measure "$out" type_at 500 "$text"
  stop_program
}

game_race() {  # OUT PROGRAM
  start_game "$2"
  first_race_course v m f j r u
  press ctrl+r
  wait_popups 1 10 "READY, SET, GO"
  wait_popups 0 10 "READY, SET, GO"
  local text=""
  for i in $(seq 0 $((5 + b))); do text+="${words[i]}"; done
  measure "$1" type_at 300 "$text"
  [ "$(popups_open)" = 0 ] || fail "the race ended while it was typed"
  stop_program
}

# Its menu opens on Lessons; the first lesson's page, then its exercise.
tux_lesson() {  # OUT
  "$tuxtype" --window >"$tmp/tux.log" 2>&1 &
  app_pid=$!
  wait_window "Tux Typing" --pid "$app_pid"
  sleep 3
  press Return; sleep 2; press Return; sleep 3; press space; sleep 2; press p; sleep 2
  measure "$1" type_at 500 "aaaaaaaaaaaaaaaaaaaaaaaa"
  # It takes a terminate signal for a quit event and asks first.
  kill -9 "$app_pid" 2>/dev/null || true
  stop_program
}

bare_window() {  # OUT
  "$bare" >"$tmp/bare.log" 2>&1 &
  app_pid=$!
  wait_window "the bare window" --name '^bare$'
  sleep 2
  measure "$1" type_at 500 "vmfjruvmfjruvmfjruvmfjru"
  stop_program
}

for round in $(seq "$rounds"); do
  for i in "${!programs[@]}"; do
    game_lesson "$tmp/lesson$i" window "${programs[$i]}"
    game_lesson "$tmp/silent$i" window "${programs[$i]}" --no-sound
    game_lesson "$tmp/full$i" full "${programs[$i]}"
    game_lesson "$tmp/fullsilent$i" full "${programs[$i]}" --no-sound
    game_race "$tmp/race$i" "${programs[$i]}"
  done
  [ -z "$tuxtype" ] || tux_lesson "$tmp/tux"
  bare_window "$tmp/bare"
  echo "round $round done"
done

summary() {  # COLUMN FILE: median (lowest-highest)
  cut -d' ' -f"$1" "$2" | sort -n | awk '{a[NR] = $1} END {
    m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
    printf "%5.3f (%.3f-%.3f)", m, a[1], a[NR] }'
}
row() {  # NAME FILE
  printf "%-46s %-20s %-20s\n" "$1" "$(summary 1 "$2")" "$(summary 2 "$2")"
}
echo "CPU in % of one core while typing, medians of $rounds rounds (lowest-highest)"
printf "%-46s %-20s %-20s\n" "" "program" "sound server"
for i in "${!programs[@]}"; do
  name=$(printf %s "${programs[$i]}" | tail -c 36)
  row "$name: lesson, 0.5 s a key" "$tmp/lesson$i"
  row "$name: lesson, --no-sound" "$tmp/silent$i"
  row "$name: lesson, full screen" "$tmp/full$i"
  row "$name: lesson, full screen, --no-sound" "$tmp/fullsilent$i"
  row "$name: race, 0.3 s a key" "$tmp/race$i"
done
[ -z "$tuxtype" ] || row "Tux Typing: first lesson, 0.5 s a key" "$tmp/tux"
row "bare Qt window, 0.5 s a key" "$tmp/bare"
