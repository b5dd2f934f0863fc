#!/usr/bin/env bash
# First window and first frame, and memory, of the game against a bare Qt 6
# window that paints as the game does, started alternately in one run on one
# Xvfb display without a window manager (the first frame is read from the
# screen, see first_frame.cpp), with a PulseAudio server of our own on a null
# sink unless --no-server. Medians of the rounds. Several game
# builds (say, before and after a change) take turns in the same rounds.
# Memory is read at the idle main window and again a few seconds into a
# lesson: RSS, PSS, USS (private pages, clean or dirty), and own memory, the
# private dirty pages alone (heap, pictures, written data): USS also counts the
# code of every library no other process on the machine happens to map, so it
# changes with what else runs; own memory does not. The programs' files are
# synced first: pages of a freshly linked binary still dirty in the page cache
# count as private dirty. A session bus runs, as on every desktop. Tux Typing
# (/usr/games/tuxtype), when installed, takes its turn too as a yardstick for
# memory, read at its idle menu.
# Each start has a fresh data folder (the first start on a machine, which
# copies the shipped files in) unless --keep-data, where each build keeps the
# shipped files its first round copied in, as every later start finds them
# (the records the game wrote are dropped, so no user has to be chosen).
# usage: scripts/measure-startup.sh [--rounds N] [--no-server] [--keep-data] PATH-TO-PIMWICK...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=10
server=1
keep_data=0
programs=()
while [ $# -gt 0 ]; do
  case $1 in
    --rounds) rounds=$2; shift 2 ;;
    --no-server) server=0; shift ;;
    --keep-data) keep_data=1; shift ;;
    *) programs+=("$(realpath "$1")"); shift ;;
  esac
done
[ ${#programs[@]} -gt 0 ] || { echo "usage: measure-startup.sh [--rounds N] [--no-server] [--keep-data] PATH-TO-PIMWICK..."; exit 2; }
title="Welcome to Pimwick's Razire Vadid  "
source "$here/../tests/e2e/lib/session.bash"
source "$here/lib/measure.bash"
require_tools Xvfb xdotool pkg-config bc
export PIMWICK_E2E_WM=none
start_session

bare="$tmp/bare_window"
g++ -O2 -fPIC -std=c++17 "$here/bare_qt_window.cpp" -o "$bare" $(pkg-config --cflags --libs Qt6Widgets) \
  || fail "the bare window does not build"
first_frame="$tmp/first_frame"
g++ -O2 -std=c++17 "$here/first_frame.cpp" -o "$first_frame" $(pkg-config --cflags --libs xcb) \
  || fail "first_frame does not build"

pulse_pid=""
[ $server = 0 ] || start_sound_server
bus_pid=""
start_session_bus
trap 'kill $pulse_pid $bus_pid 2>/dev/null || true; cleanup' EXIT
sync "${programs[@]}" "$bare"

# Starts "$@" and appends the ms to its first window's map to $MS_FILE and to
# its first frame to $MS_FILE.paint; sets $app_pid.
start_timed() {
  local out
  out=$("$first_frame" "$tmp/log" "$@") || fail "$1 showed no frame: $out"
  read -r mapped painted app_pid <<<"$out"
  echo "$mapped" >>"$MS_FILE"
  echo "$painted" >>"$MS_FILE.paint"
}
# The program is first_frame's child, not ours: wait until it is gone.
end_program() {
  kill "$1" 2>/dev/null || true
  while kill -0 "$1" 2>/dev/null; do sleep 0.05; done
}

# RSS, PSS, USS and own memory (private dirty) in KiB of the running program
memory_kib() {
  awk '/^Rss:/ {rss = $2} /^Pss:/ {pss = $2} /^Private_Clean:/ {clean = $2} /^Private_Dirty:/ {dirty = $2}
       END {print rss, pss, clean + dirty, dirty}' "/proc/$1/smaps_rollup"
}

# Whether the build ships a file of that name in its data folder.
shipped_file() {
  local dir
  dir=$(dirname "$1")
  [ -e "$dir/../data/$2" ] || [ -e "$dir/../share/pimwick/$2" ]
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

tuxtype=""
[ -x /usr/games/tuxtype ] && tuxtype=/usr/games/tuxtype
:>"$tmp/bare.ms"; :>"$tmp/bare.mem"; :>"$tmp/tux.ms"; :>"$tmp/tux.mem"; :>"$tmp/bare.ms.paint"; :>"$tmp/tux.ms.paint"
for i in "${!programs[@]}"; do :>"$tmp/game$i.ms"; :>"$tmp/game$i.ms.paint"; :>"$tmp/game$i.mem"; :>"$tmp/lesson$i.mem"; done
for round in $(seq "$rounds"); do
  for i in "${!programs[@]}"; do
    export XDG_DATA_HOME="$tmp/data$i"
    if [ $keep_data = 1 ]; then
      for f in "$XDG_DATA_HOME"/pimwick/*; do
        shipped_file "${programs[$i]}" "$(basename "$f")" || rm -f "$f"
      done
    else
      rm -rf "$XDG_DATA_HOME"
    fi
    MS_FILE="$tmp/game$i.ms" start_timed "${programs[$i]}"
    game_pid=$app_pid
    deadline=$((SECONDS + 30))
    until xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
      [ $SECONDS -lt $deadline ] || fail "the main window did not show"
      for w in $(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true); do
        xdotool windowfocus --sync "$w" key Return 2>/dev/null || true
      done
      sleep 0.3
    done
    sleep 2
    memory_kib "$game_pid" >>"$tmp/game$i.mem"
    main=$(xdotool search --onlyvisible --name "^${title}\$" | head -1)
    xdotool windowfocus --sync "$main" key ctrl+n
    sleep 3  # READY, SET, GO
    xdotool windowfocus --sync "$main" type --delay 150 "fjdkfj"
    sleep 1
    memory_kib "$game_pid" >>"$tmp/lesson$i.mem"
    end_program "$game_pid"
  done

  if [ -n "$tuxtype" ]; then
    MS_FILE="$tmp/tux.ms" start_timed "$tuxtype" --window
    tux_pid=$app_pid
    sleep 4
    memory_kib "$tux_pid" >>"$tmp/tux.mem"
    kill -9 "$tux_pid" 2>/dev/null || true  # it asks before it quits
    end_program "$tux_pid"
  fi

  MS_FILE="$tmp/bare.ms" start_timed "$bare"
  bare_pid=$app_pid
  sleep 2
  memory_kib "$bare_pid" >>"$tmp/bare.mem"
  end_program "$bare_pid"
done
app_pid=""

mib() { echo "scale=1; $1 / 1024" | bc; }
report() {  # name, ms file, mem file
  local ms paint rss pss uss own
  ms=$(median <"$2"); paint=$(median <"$2.paint")
  rss=$(cut -d' ' -f1 "$3" | median); pss=$(cut -d' ' -f2 "$3" | median); uss=$(cut -d' ' -f3 "$3" | median)
  own=$(cut -d' ' -f4 "$3" | median)
  printf "%-40s %8s ms %6.2f x %8s ms %6.2f x %8s %8s %8s %8s\n" "$1" "$ms" "$(echo "$ms / $bare_ms" | bc -l)" \
    "$paint" "$(echo "$paint / $bare_paint" | bc -l)" "$(mib "$rss")" "$(mib "$pss")" "$(mib "$uss")" "$(mib "$own")"
}
bare_ms=$(median <"$tmp/bare.ms")
bare_paint=$(median <"$tmp/bare.ms.paint")
echo "first window, first frame and memory at the idle main window, medians of $rounds rounds, sound server: $([ $server = 1 ] && echo yes || echo no), data folder: $([ $keep_data = 1 ] && echo kept || echo fresh)"
printf "%-40s %11s %8s %11s %8s %8s %8s %8s %8s\n" program "first win" "x bare" "1st frame" "x bare" "RSS MiB" "PSS MiB" "USS MiB" "own MiB"
report "bare Qt window" "$tmp/bare.ms" "$tmp/bare.mem"
for i in "${!programs[@]}"; do
  name=$(printf %s "${programs[$i]}" | tail -c 36)
  report "$name" "$tmp/game$i.ms" "$tmp/game$i.mem"
  report "$name, in a lesson" "$tmp/game$i.ms" "$tmp/lesson$i.mem"
done
if [ -n "$tuxtype" ]; then
  report "Tux Typing, at its menu" "$tmp/tux.ms" "$tmp/tux.mem"
else
  echo "Tux Typing is not installed (/usr/games/tuxtype): no yardstick for memory in this run"
fi
