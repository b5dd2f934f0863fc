#!/usr/bin/env bash
# CPU the game takes while a learner types a race under Xvfb, sound on (a
# PulseAudio server of its own on a null sink), a fresh data folder. The
# level-1 course is worked out with the game's rules; row A's words and row B's
# rocks before the tyres are typed at a key every DELAY ms (300 unless given),
# and the CPU is counted over that typing, each word's notes and the runner's
# moves with it. Prints the game's and the sound server's percent of one core,
# and fails if the race ended early.
# PIMWICK_MEASURE_SOUND=none starts no sound server: the game then runs silent
# and the figure is its drawing and timers alone.
# usage: scripts/measure-race.sh PATH-TO-PIMWICK [DELAY]
set -euo pipefail
program=$(realpath "${1:?usage: measure-race.sh PATH-TO-PIMWICK [DELAY]}")
delay=${2:-300}
with_sound=1; [ "${PIMWICK_MEASURE_SOUND:-}" = none ] && with_sound=0
title="Welcome to Pimwick's Razire Vadid  "
here=$(dirname "$0")/../tests/e2e/lib
source "$here/session.bash"
source "$here/race_course.bash"
source "$(dirname "$0")/lib/measure.bash"
require_tools Xvfb xdotool xwininfo
start_session

pulse_pid=""
[ $with_sound = 0 ] || start_sound_server

start_program

wait_popups 0 20 "the start-up windows"
sleep 0.5
first_race_course v m f j r u
xdotool windowfocus --sync "$wid" key ctrl+r
wait_popups 1 10 "READY, SET, GO"
wait_popups 0 10 "READY, SET, GO"
text=""
for i in $(seq 0 $((5 + b))); do text+="${words[i]}"; done

hz=$(getconf CLK_TCK)
g0=$(cpu_ticks "$app_pid"); p0=$(cpu_ticks "$pulse_pid"); t0=$(date +%s%N)
# xdotool waits its delay half after a press, half after the release.
xdotool windowfocus --sync "$wid" type --delay $((2 * delay)) -- "$text"
g1=$(cpu_ticks "$app_pid"); p1=$(cpu_ticks "$pulse_pid"); t1=$(date +%s%N)
[ "$(popups_open)" = 0 ] || fail "the race ended before the measurement did"
awk -v g=$((g1 - g0)) -v p=$((p1 - p0)) -v hz="$hz" -v ns=$((t1 - t0)) -v n=${#text} 'BEGIN {
  s = ns / 1e9
  printf "game CPU typing a race (%d keys): %.2f %% of a core over %.1f s\n", n, 100 * g / hz / s, s
  printf "sound server CPU: %.2f %% of a core over %.1f s\n", 100 * p / hz / s, s
}' | { [ $with_sound = 1 ] && cat || head -1; }
