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
require_tools Xvfb xdotool pulseaudio pactl
start_session

pulse_pid=""
if [ $server = 1 ]; then
  pulseaudio -n -F /etc/pulse/default.pa --exit-idle-time=-1 --daemonize=yes \
    --log-target=file:"$tmp/pulse.log" 2>/dev/null || fail "PulseAudio did not start"
  pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
  trap 'kill "$pulse_pid" 2>/dev/null || true; cleanup' EXIT
  pactl info >/dev/null || fail "PulseAudio does not answer"
fi

start_program
sleep 2  # let start-up and the title's last note die away

# utime + stime of a process, in clock ticks
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
server_ticks() { if [ -n "$pulse_pid" ]; then ticks "$pulse_pid"; else echo 0; fi; }
g0=$(ticks "$app_pid"); p0=$(server_ticks)
sleep "$seconds"
g1=$(ticks "$app_pid"); p1=$(server_ticks)
awk -v g=$((g1 - g0)) -v p=$((p1 - p0)) -v hz="$hz" -v s="$seconds" -v server=$server 'BEGIN {
  printf "game idle CPU: %.2f %% of a core over %d s\n", 100 * g / hz / s, s
  if (server) printf "sound server CPU: %.2f %% of a core over %d s\n", 100 * p / hz / s, s
  else print "no sound server"
}'
