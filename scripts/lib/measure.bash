# Shared by the measurement scripts, after tests/e2e/lib/session.bash and
# start_session: a PulseAudio server of the session's own on a null sink, a
# session bus, the CPU time a process has used, and the wait for the game's popups.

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

# Until the game's popups are open (1) or all closed (0).
wait_popups() {  # STATE SECONDS WHAT
  local until=$((SECONDS + $2))
  while { [ "$1" = 1 ] && [ "$(popups_open)" = 0 ]; } || { [ "$1" = 0 ] && [ "$(popups_open)" != 0 ]; }; do
    [ $SECONDS -lt $until ] || fail "$3 did not $([ "$1" = 1 ] && echo show || echo close)"
    sleep 0.1
  done
}
