# Shared by the measurement scripts, after tests/e2e/lib/session.bash and
# start_session: a PulseAudio server of the session's own on a null sink, and
# the CPU time a process has used.

# Starts the server; $pulse_pid is its process, stopped when the session ends.
start_sound_server() {
  require_tools pulseaudio pactl
  pulseaudio -n -F /etc/pulse/default.pa --exit-idle-time=-1 --daemonize=yes \
    --log-target=file:"$tmp/pulse.log" 2>/dev/null || fail "PulseAudio did not start"
  pulse_pid=$(cat "$XDG_RUNTIME_DIR/pulse/pid")
  trap 'kill "$pulse_pid" 2>/dev/null || true; cleanup' EXIT
  pactl info >/dev/null || fail "PulseAudio does not answer"
}

# utime + stime of process $1 in clock ticks; 0 when no process is given.
cpu_ticks() { if [ -n "$1" ]; then awk '{print $14 + $15}' "/proc/$1/stat"; else echo 0; fi; }
