#!/usr/bin/env bash
# The command-line options of the real program, as one table of cases: the ones
# that must not open a window run without any display (Qt would abort there),
# the rest on an Xvfb display of their own with a fresh data folder.
set -euo pipefail
program=${1:?usage: options.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xprop
start_session

# Runs the program without a display: run_bare ARGS... sets $status, $out, $err.
run_bare() {
  status=0
  env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" "$@" >"$tmp/out" 2>"$tmp/err" || status=$?
  out=$(cat "$tmp/out")
  err=$(cat "$tmp/err")
}

# args (one string, split on blanks) | status | whole stdout (regex) | whole stderr (regex)
no_window_cases=(
  "--help|0|^Usage: pimwick .*--data-dir DIR.*--no-sound.*--version|^$"
  "-h|0|^Usage: pimwick |^$"
  "--version|0|^pimwick [0-9]+\.[0-9]+\.[0-9]+$|^$"
  "--no-sound --version|0|^pimwick [0-9]+\.[0-9]+\.[0-9]+$|^$"
  "--frobnicate|2|^$|^pimwick: unknown option '--frobnicate'; try 'pimwick --help'$"
  "--no-sound -q|2|^$|^pimwick: unknown option '-q'; try 'pimwick --help'$"
  "--data-dir|2|^$|^pimwick: option '--data-dir' needs a folder; try 'pimwick --help'$"
  "lesson.txt|2|^$|^pimwick: unexpected argument 'lesson.txt'; try 'pimwick --help'$"
)
for row in "${no_window_cases[@]}"; do
  IFS='|' read -r args want_status want_out want_err <<<"$row"
  # shellcheck disable=SC2086
  run_bare $args
  [ "$status" = "$want_status" ] || fail "'$args': exit status $status, wanted $want_status (stderr: $err)"
  # Matched as one line, so that a pattern can span the help text.
  flat=$(tr '\n' ' ' <"$tmp/out" | sed 's/ $//')
  [[ $flat =~ $want_out ]] || fail "'$args': stdout was: $out"
  [[ $err =~ $want_err ]] || fail "'$args': stderr was: $err"
  [ "$(wc -l <"$tmp/err")" -le 1 ] || fail "'$args': more than one line on stderr"
  echo "ok: pimwick $args -> $status"
done

# The cases with a window. No audio at all (no sound server, no ALSA device),
# as on a headless machine, so that opening the synthesizer would complain.
export PULSE_SERVER="unix:$tmp/no-such-socket"
: >"$tmp/no-alsa.conf"
export ALSA_CONFIG_PATH="$tmp/no-alsa.conf"
shipped=(us_eng.kmp Num_pad.kmp NUM_PAD.BMP PIMWICK.HLP)

# --data-dir with a new folder, two levels deep, and one of Qt's own options
# (-name sets the window's class instance) passed on to Qt.
program_args=(--no-sound --data-dir "$tmp/new/deeper" -name pimtest)
start_program
for f in "${shipped[@]}"; do [ -s "$tmp/new/deeper/$f" ] || fail "new data folder: $f not copied"; done
[ ! -e "$XDG_DATA_HOME/pimwick" ] || fail "the usual data folder was made although --data-dir named another"
xprop -id "$wid" WM_CLASS | grep -q '"pimtest"' || fail "Qt's -name option was lost: $(xprop -id "$wid" WM_CLASS)"
stop_program
echo "ok: --data-dir NEW makes the folder and fills it; -name reaches Qt"

# --data-dir with an existing folder: the learner's own files stay.
mkdir -p "$tmp/existing"
echo "the learner's notes" >"$tmp/existing/notes.txt"
program_args=(--no-sound --data-dir="$tmp/existing")
start_program
[ "$(cat "$tmp/existing/notes.txt")" = "the learner's notes" ] || fail "existing data folder: a file was changed"
for f in "${shipped[@]}"; do [ -s "$tmp/existing/$f" ] || fail "existing data folder: $f not copied"; done
stop_program
echo "ok: --data-dir EXISTING keeps what is there"

# --data-dir with a folder that cannot be made (its parent is a file): a message
# box (answered here), then exit status 2.
echo "a file" >"$tmp/afile"
status=0
seen=""
"$program" --no-sound --data-dir "$tmp/afile/sub" >"$tmp/out" 2>"$tmp/err" &
pid=$!
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
    seen+="$(xdotool getwindowname "$w" 2>/dev/null || true);"
    xdotool windowfocus --sync "$w" key Return 2>/dev/null || true
  done
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "impossible data folder: the program did not end"; }
wait "$pid" || status=$?
[ "$status" = 2 ] || fail "impossible data folder: exit status $status, wanted 2; stderr: $(cat "$tmp/err")"
[[ $seen == *"Pimwick;"* ]] || fail "impossible data folder: no message box (windows seen: $seen)"
[ ! -e "$tmp/afile/sub" ] && [ "$(cat "$tmp/afile")" = "a file" ] || fail "impossible data folder: the file in the way changed"
[[ $seen != *"$title"* ]] || fail "impossible data folder: the main window opened"
echo "ok: --data-dir IMPOSSIBLE -> a message box, then status 2"

# --no-sound: no MIDI message. Without any audio output (forced above) the plain
# start always shows one, so a start with --no-sound must show exactly one
# message box fewer, in a fresh folder each, with every box answered.
count_message_boxes() {  # count_message_boxes OPTION...: message boxes until the main window
  "$program" "$@" >"$tmp/log" 2>&1 &
  app_pid=$!
  : >"$tmp/boxes"
  local deadline=$((SECONDS + 40)) w
  while [ $SECONDS -lt $deadline ]; do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended during start-up"
    xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 && break
    # Each window is noted before it is answered, so a box that opens between
    # two looks is never answered unseen.
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Pimwick" ] && echo "$w" >>"$tmp/boxes"
      xdotool windowfocus --sync "$w" key Return 2>/dev/null || true
    done
    sleep 0.3
  done
  [ $SECONDS -lt $deadline ] || fail "the main window did not show within 40 s"
  stop_program
  sort -u "$tmp/boxes" | wc -l
}
plain=$(count_message_boxes --data-dir "$tmp/sound")
silent=$(count_message_boxes --no-sound --data-dir "$tmp/silent")
[ "$plain" -ge 1 ] || fail "the plain start without audio showed no MIDI message"
[ "$silent" = $((plain - 1)) ] || fail "--no-sound showed $silent message boxes, the plain start $plain"
echo "ok: --no-sound shows no MIDI message ($silent message boxes against $plain)"
echo "PASS"
