#!/usr/bin/env bash
# CPU the game takes during a running race under Xvfb, sound on (a PulseAudio
# server of its own on a null sink), a fresh data folder. The level-1 course is
# worked out with the game's rules; row A's words and row B's rocks before the
# tyres are typed, so the runner waits far ahead and the rival (12 pixels a
# second) is still on its way when the measurement ends. Prints the game's and
# the sound server's percent of one core, and fails if the race ended early.
# PIMWICK_MEASURE_SOUND=none starts no sound server: the game then runs silent
# and the figure is its drawing and timers alone.
# usage: scripts/measure-race.sh PATH-TO-PIMWICK [SECONDS]
set -euo pipefail
program=$(realpath "${1:?usage: measure-race.sh PATH-TO-PIMWICK [SECONDS]}")
seconds=${2:-60}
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

wait_popups() {  # STATE(0: closed, 1: open) SECONDS WHAT
  local until=$((SECONDS + $2))
  while { [ "$1" = 1 ] && [ "$(popups_open)" = 0 ]; } || { [ "$1" = 0 ] && [ "$(popups_open)" != 0 ]; }; do
    [ $SECONDS -lt $until ] || fail "$3 did not $([ "$1" = 1 ] && echo show || echo close)"
    sleep 0.1
  done
}

wait_popups 0 20 "the start-up windows"
sleep 0.5
first_race_course v m f j r u
xdotool windowfocus --sync "$wid" key ctrl+r
wait_popups 1 10 "READY, SET, GO"
wait_popups 0 10 "READY, SET, GO"
for i in $(seq 0 $((5 + b))); do
  xdotool windowfocus --sync "$wid" type --delay 60 -- "${words[i]}"
done
sleep 2  # the runner reaches row B and the last melody note dies away

hz=$(getconf CLK_TCK)
g0=$(cpu_ticks "$app_pid"); p0=$(cpu_ticks "$pulse_pid")
sleep "$seconds"
g1=$(cpu_ticks "$app_pid"); p1=$(cpu_ticks "$pulse_pid")
[ "$(popups_open)" = 0 ] || fail "the race ended before the measurement did"
awk -v g=$((g1 - g0)) -v p=$((p1 - p0)) -v hz="$hz" -v s="$seconds" 'BEGIN {
  printf "game CPU in a running race: %.2f %% of a core over %d s\n", 100 * g / hz / s, s
  printf "sound server CPU: %.2f %% of a core over %d s\n", 100 * p / hz / s, s
}' | { [ $with_sound = 1 ] && cat || head -1; }
