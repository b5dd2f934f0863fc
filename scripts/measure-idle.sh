#!/usr/bin/env bash
# CPU the game and the sound server take while the game idles at its main
# window with sound on: a PulseAudio server of its own on a null sink, Xvfb,
# a fresh data folder. Prints one line per process: percent of one core.
# --no-server: no sound server at all (the game then has no audio output).
# usage: scripts/measure-idle.sh [--no-server] PATH-TO-PIMWICK [SECONDS]
set -euo pipefail
server=1
[ "${1:-}" = --no-server ] && { server=0; shift; }
program=$(realpath "${1:?usage: measure-idle.sh [--no-server] PATH-TO-PIMWICK [SECONDS]}")
seconds=${2:-30}
title="Welcome to Pimwick's Razire Vadid  "
source "$(dirname "$0")/../tests/e2e/lib/session.bash"
source "$(dirname "$0")/lib/measure.bash"
require_tools Xvfb xdotool
start_session

pulse_pid=""
[ $server = 0 ] || start_sound_server

start_program
sleep 2  # let start-up and the title's last note die away

hz=$(getconf CLK_TCK)
g0=$(cpu_ticks "$app_pid"); p0=$(cpu_ticks "$pulse_pid")
sleep "$seconds"
g1=$(cpu_ticks "$app_pid"); p1=$(cpu_ticks "$pulse_pid")
awk -v g=$((g1 - g0)) -v p=$((p1 - p0)) -v hz="$hz" -v s="$seconds" -v server=$server 'BEGIN {
  printf "game idle CPU: %.2f %% of a core over %d s\n", 100 * g / hz / s, s
  if (server) printf "sound server CPU: %.2f %% of a core over %d s\n", 100 * p / hz / s, s
  else print "no sound server"
}'
