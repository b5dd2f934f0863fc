#!/usr/bin/env bash
# The sound stream in the volume mixer: on a PulseAudio server of the test's
# own, the program's stream is named "Pimwick", with the game's icon name and
# the game role, not after the synthesizer.
set -euo pipefail
program=${1:?usage: sound_stream.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo xprop pulseaudio pactl
[ -f /usr/share/sounds/sf2/default-GM.sf2 ] || [ -f /usr/share/sounds/sf2/TimGM6mb.sf2 ] \
  || { echo "SKIP: no General MIDI SoundFont"; exit 77; }
start_session

pulse_dir="$tmp/pulse"
mkdir -p "$pulse_dir"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
  --load="module-null-sink sink_name=test" \
  --load="module-native-protocol-unix socket=$pulse_dir/socket auth-anonymous=1" 2>"$pulse_dir/log" &
pulse_pid=$!
trap 'kill $pulse_pid 2>/dev/null || true; cleanup' EXIT
export PULSE_SERVER="unix:$pulse_dir/socket"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || fail "the test's PulseAudio did not start: $(cat "$pulse_dir/log")"

start_program
focus_window
xdotool key ctrl+n  # a lesson plays its notes
stream=""
for _ in $(seq 50); do
  stream=$(pactl list sink-inputs)
  grep -q 'application.name' <<<"$stream" && break
  sleep 0.2
done
echo "$stream" | grep -E 'application.name|application.icon_name|media.role|media.name'
grep -q 'application.name = "Pimwick"' <<<"$stream" || fail "the stream is not named Pimwick"
grep -q 'application.icon_name = "[a-z.]*pimwick"' <<<"$stream" || fail "the stream has not the game's icon name"
grep -q 'media.role = "game"' <<<"$stream" || fail "the stream's role is not game"
echo "PASS"
