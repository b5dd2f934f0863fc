#!/usr/bin/env bash
# First window and memory of the game against a bare Qt 6 window, started
# alternately in one run on one Xvfb display, with a PulseAudio server of our
# own on a null sink unless --no-server. Medians of the rounds. Several game
# builds (say, before and after a change) take turns in the same rounds.
# Memory is read at the idle main window and again a few seconds into a
# lesson. Tux Typing (/usr/games/tuxtype), when installed, takes its turn too
# as a yardstick for memory, read at its idle menu.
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
require_tools Xvfb xdotool xev stdbuf pkg-config bc
start_session

bare="$tmp/bare_window"
g++ -O2 -fPIC -std=c++17 "$here/bare_qt_window.cpp" -o "$bare" $(pkg-config --cflags --libs Qt6Widgets) \
  || fail "the bare window does not build"

pulse_pid=""
[ $server = 0 ] || start_sound_server

now_ms() { date +%s%3N; }

# ms from the start of $@ until the first top-level window maps
first_map_ms() {
  local fifo="$tmp/xev.fifo" start mapped
  rm -f "$fifo"; mkfifo "$fifo"
  stdbuf -oL xev -root -event substructure >"$fifo" 2>/dev/null &
  local xev_pid=$!
  exec 4<"$fifo"
  sleep 0.2
  start=$(now_ms)
  "$@" >"$tmp/log" 2>&1 &
  app_pid=$!
  while read -r line <&4; do
    case $line in MapNotify*) mapped=$(now_ms); break ;; esac
  done
  exec 4<&-
  kill "$xev_pid" 2>/dev/null || true
  echo $((mapped - start))
}

# RSS, PSS and USS in KiB of the running program, once its main window shows
memory_kib() {
  local pid=$1
  local rss pss uss
  rss=$(awk '/^Rss:/ {print $2}' "/proc/$pid/smaps_rollup")
  pss=$(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup")
  uss=$(awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s}' "/proc/$pid/smaps_rollup")
  echo "$rss $pss $uss"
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
:>"$tmp/bare.ms"; :>"$tmp/bare.mem"; :>"$tmp/tux.ms"; :>"$tmp/tux.mem"
for i in "${!programs[@]}"; do :>"$tmp/game$i.ms"; :>"$tmp/game$i.mem"; :>"$tmp/lesson$i.mem"; done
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
    first_map_ms "${programs[$i]}" >>"$tmp/game$i.ms"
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
    kill "$game_pid"; wait "$game_pid" 2>/dev/null || true
  done

  if [ -n "$tuxtype" ]; then
    first_map_ms "$tuxtype" --window >>"$tmp/tux.ms"
    tux_pid=$app_pid
    sleep 4
    memory_kib "$tux_pid" >>"$tmp/tux.mem"
    kill "$tux_pid"; wait "$tux_pid" 2>/dev/null || true
  fi

  first_map_ms "$bare" >>"$tmp/bare.ms"
  bare_pid=$app_pid
  sleep 2
  memory_kib "$bare_pid" >>"$tmp/bare.mem"
  kill "$bare_pid"; wait "$bare_pid" 2>/dev/null || true
done
app_pid=""

mib() { echo "scale=1; $1 / 1024" | bc; }
report() {  # name, ms file, mem file
  local ms rss pss uss
  ms=$(median <"$2")
  rss=$(cut -d' ' -f1 "$3" | median); pss=$(cut -d' ' -f2 "$3" | median); uss=$(cut -d' ' -f3 "$3" | median)
  printf "%-40s %8s ms %6.2f x %8s %8s %8s\n" "$1" "$ms" "$(echo "$ms / $bare_ms" | bc -l)" "$(mib "$rss")" "$(mib "$pss")" "$(mib "$uss")"
}
bare_ms=$(median <"$tmp/bare.ms")
echo "first window and memory at the idle main window, medians of $rounds rounds, sound server: $([ $server = 1 ] && echo yes || echo no), data folder: $([ $keep_data = 1 ] && echo kept || echo fresh)"
printf "%-40s %11s %8s %8s %8s %8s\n" program "first win" "x bare" "RSS MiB" "PSS MiB" "USS MiB"
report "bare Qt window" "$tmp/bare.ms" "$tmp/bare.mem"
for i in "${!programs[@]}"; do
  name=$(printf %s "${programs[$i]}" | tail -c 32)
  report "$name" "$tmp/game$i.ms" "$tmp/game$i.mem"
  report "$name, in a lesson" "$tmp/game$i.ms" "$tmp/lesson$i.mem"
done
if [ -n "$tuxtype" ]; then
  report "Tux Typing, at its menu" "$tmp/tux.ms" "$tmp/tux.mem"
else
  echo "Tux Typing is not installed (/usr/games/tuxtype): no yardstick for memory in this run"
fi
