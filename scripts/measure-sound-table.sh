#!/usr/bin/env bash
# The figures of typing with sound, in one run: CPU while typing
# (measure-typing.sh: lessons in the window and in full screen, a race, Tux
# Typing, a bare window), then the first window, first frame and memory
# (measure-startup.sh, data folder kept), then a key to its changed pixels in
# the window and in full screen (measure-key-to-pixels.sh), each program in
# turn in every round.
# usage: scripts/measure-sound-table.sh [--rounds N] PATH-TO-PIMWICK...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=(--rounds 3)
[ "${1:-}" = --rounds ] && { rounds=(--rounds "$2"); shift 2; }
"$here/measure-typing.sh" "${rounds[@]}" "$@"
"$here/measure-startup.sh" "${rounds[@]}" --keep-data "$@"
"$here/measure-key-to-pixels.sh" "${rounds[@]}" "$@"
