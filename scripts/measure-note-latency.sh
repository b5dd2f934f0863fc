#!/usr/bin/env bash
# The note-on to sound benchmarks with a PulseAudio server of their own on a
# null sink, so that BM_NoteOnAfterRelease has an audio output to release and
# open again. Key to sound is NoteOnAfterRelease's time (the re-open, cold)
# plus NoteOnToSound's synth_ms and output_buffer_ms.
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
