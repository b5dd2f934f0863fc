#!/usr/bin/env bash
# Records what a learner hears in the first lesson: the game under Xvfb with a
# PulseAudio server of its own whose sink writes to a pipe at the pace of a
# clock, the lesson's first keys typed at 0.5 s a key (Adaptive), the sound
# saved as a 44.1 kHz stereo WAV. Two recordings (before and after a change)
# are compared with sox: `sox X.wav -n stat -freq` gives the spectrum, and
# `sox X.wav -n spectrogram -o X.png` the picture.
# usage: scripts/record-melody.sh PATH-TO-PIMWICK OUT.wav [KEYS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:?usage: record-melody.sh PATH-TO-PIMWICK OUT.wav [KEYS]}")
out=$(realpath "${2:?usage: record-melody.sh PATH-TO-PIMWICK OUT.wav [KEYS]}")
count=${3:-12}
title="Welcome to Pimwick's Razire Vadid  "
source "$here/../tests/e2e/lib/session.bash"
source "$here/../tests/e2e/lib/lesson_keys.bash"
require_tools Xvfb xdotool pulseaudio pactl sox
start_session

mkfifo "$tmp/sink"
pulseaudio -n --load="module-pipe-sink file=$tmp/sink format=s16le rate=44100 channels=2 use_system_clock_for_timing=yes" \
  --load=module-native-protocol-unix --exit-idle-time=-1 --daemonize=no --log-target=file:"$tmp/pulse.log" >/dev/null 2>&1 &
pulse_pid=$!
cat "$tmp/sink" >"$tmp/sound.raw" &
cat_pid=$!
trap 'kill "$pulse_pid" "$cat_pid" 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

start_program
sleep 1
press() { focus_window && xdotool key --delay 150 "$@"; }
choose 528 0 "Adaptive" alt+s Down Down Down Down Down Return
press ctrl+n
sleep 4
first_lesson_keys
text=""
for k in "${keys[@]:0:$count}"; do text+="$k"; done
focus_window
xdotool type --delay 1000 -- "$text"  # half after each press, half after its release
sleep 3
stop_program
sleep 0.5
sox -t raw -r 44100 -e signed -b 16 -c 2 "$tmp/sound.raw" "$out"
echo "recorded $(sox "$out" -n stat 2>&1 | sed -n 's/^Length (seconds): *//p') s to $out"
