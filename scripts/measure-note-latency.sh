#!/usr/bin/env bash
# The note-on to sound benchmarks with a PulseAudio server of their own on a
# null sink, so that BM_NoteOnWarm and BM_NoteOnAfterRelease have an audio
# output (the second one to release and open again). Key to sound is the
# note-on call's time (NoteOnWarm while a note rings, NoteOnAfterRelease after
# silence) plus its output_ms, plus NoteOnToSound's synth_ms.
# usage: scripts/measure-note-latency.sh PATH-TO-PIMWICK_BENCH [FILTER]
set -euo pipefail
bench=$(realpath "${1:?usage: measure-note-latency.sh PATH-TO-PIMWICK_BENCH [FILTER]}")
filter=${2:-NoteOn|MelodyNoteTail}
export PIMWICK_E2E_WM=none
source "$(dirname "$0")/../tests/e2e/lib/session.bash"
source "$(dirname "$0")/lib/measure.bash"
require_tools Xvfb
start_session
start_sound_server
"$bench" --benchmark_filter="$filter"
