# Shared by the measurement scripts, after tests/e2e/lib/session.bash and
# start_session: a PulseAudio server of the session's own on a null sink, a
# session bus, the CPU time a process has used, the wait for the game's popups
# and for a window, and the game started on a fresh data folder and into a lesson.

# Starts the server with nothing but a null sink and the local protocol (no
# idle suspend, no other modules), in the foreground of a background job, in
# the session's own runtime folder; $pulse_pid is its process, stopped when the
# session ends.
start_sound_server() {
  require_tools pulseaudio pactl
  pulseaudio -n --load=module-null-sink --load=module-native-protocol-unix \
    --exit-idle-time=-1 --daemonize=no --log-target=file:"$tmp/pulse.log" >/dev/null 2>&1 &
  pulse_pid=$!
  trap 'kill "$pulse_pid" 2>/dev/null || true; cleanup' EXIT
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && return 0; sleep 0.1; done
  fail "PulseAudio does not answer"
}

# A session bus of the session's own, as every desktop session has one: without
# it each Qt program's accessibility bridge first spawns dbus-launch to start
# one, milliseconds no learner's start pays. $bus_pid is stopped with the session.
start_session_bus() {
  require_tools dbus-daemon
  local address
  address=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 | tr '\n' ' ')
  read -r DBUS_SESSION_BUS_ADDRESS bus_pid <<<"$address"
  export DBUS_SESSION_BUS_ADDRESS
  [ -n "$bus_pid" ] || fail "the session bus did not start"
}

# utime + stime of process $1 in clock ticks; 0 when no process is given.
cpu_ticks() { if [ -n "$1" ]; then awk '{print $14 + $15}' "/proc/$1/stat"; else echo 0; fi; }
# The CPU time of process $1's threads in ns, as the scheduler counts it (not
# in 10 ms ticks: a lesson typed for 12 s at a few ms a key is some 8 ticks);
# a thread that ended meanwhile is no longer counted. 0 when no process is given.
cpu_ns() {
  if [ -n "$1" ]; then cat "/proc/$1/task/"*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%.0f\n", ns}'; else echo 0; fi
}

# Until the game's popups are open (1) or all closed (0).
wait_popups() {  # STATE SECONDS WHAT
  local until=$((SECONDS + $2))
  while { [ "$1" = 1 ] && [ "$(popups_open)" = 0 ]; } || { [ "$1" = 0 ] && [ "$(popups_open)" != 0 ]; }; do
    [ $SECONDS -lt $until ] || fail "$3 did not $([ "$1" = 1 ] && echo show || echo close)"
    sleep 0.1
  done
}

press() { focus_window && xdotool key --delay 150 "$@"; }

# Until xdotool search ARGS... finds a visible window: sets $wid.
wait_window() {  # WHAT ARGS...
  local what=$1 deadline=$((SECONDS + 30))
  shift
  until wid=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1) && [ -n "$wid" ]; do
    [ $SECONDS -lt $deadline ] || fail "$what did not show"
    sleep 0.3
  done
}

# A fresh data folder each time: the seeded generator then gives the keys of
# first_lesson_keys (tests/e2e/lib/lesson_keys.bash).
start_game() {  # PROGRAM [OPTION...]
  program=$1
  program_args=("${@:2}")
  export XDG_DATA_HOME="$tmp/data"
  rm -rf "$XDG_DATA_HOME"
  start_program
  wait_popups 0 20 "the start-up windows"
  sleep 1
}

# Adaptive speed, in the window or in full screen on the 1920 x 1080 screen,
# then Ctrl+N: back once the first key is presented.
start_lesson() {  # full|window
  choose 528 0 "Adaptive" alt+s Down Down Down Down Down Return
  if [ "$1" = full ]; then
    press alt+o; sleep 0.4; press Up Return  # Options: Use Preferred Screen Size, the last item
    sleep 1
    [ "$(xwininfo -id "$wid" | sed -n 's/^ *Width: //p')" = 1920 ] || fail "the game did not go full screen"
  fi
  press ctrl+n
  sleep 4  # READY, SET, GO and the first key
}
