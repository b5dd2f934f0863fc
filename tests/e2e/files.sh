#!/usr/bin/env bash
# The real program on hostile files under its own Xvfb:
#  1. an unreadable PIMWICK.REC is reported at start-up, an option change then
#     says once that it is not saved over, and the file's bytes stay as they were;
#  2. a FIFO as the default background's path does not stop the main window
#     from showing within 10 s (or 3 s more than an ordinary start when the
#     machine is loaded);
#  3. a data folder that cannot be made is shown in a message box, and the
#     program ends with a non-zero status;
#  4. a second start on the folder a running game uses says so in a message
#     box and ends with a non-zero status, writing nothing in the folder.
# Root reads a mode-000 file, so as root the program runs as "nobody" for 1.
set -euo pipefail
program=${1:?usage: files.sh PATH-TO-PIMWICK}
real_program=$(readlink -f "$program")
title="Welcome to Pimwick's Razire Vadid  "

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo import cmp stat
start_session
folder="$XDG_DATA_HOME/pimwick"
mkdir -p "$folder"

# Windows of the program other than the main one and its own menu bar and
# field: message boxes and dialogs.
own_windows() {
  echo "${wid:-none}"
  [ -n "${wid:-}" ] || return 0
  for hex in $(xwininfo -tree -id "$wid" | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do echo $((hex)); done
}
other_windows() {
  xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vxF -f <(own_windows) || true
}
# Waits up to $1 s for a window other than the main one; answers it with Return
# after a screenshot named $2. Fails the test when none comes.
answer_box() {
  local until=$((SECONDS + $1)) w
  while [ $SECONDS -lt $until ]; do
    w=$(other_windows | head -1)
    if [ -n "$w" ]; then
      sleep 0.3
      import -window root "$tmp/$2.png"
      xdotool windowfocus --sync "$w" key Return
      return 0
    fi
    sleep 0.2
  done
  fail "no message box for $2"
}
quit_program() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  wid=""
}

# --- 1. PIMWICK.REC that cannot be read ---------------------------------
head -c 1236 /dev/urandom >"$folder/PIMWICK.REC"
cp "$folder/PIMWICK.REC" "$tmp/original.rec"
chmod 000 "$folder/PIMWICK.REC"
if [ "$(id -u)" = 0 ]; then
  require_tools setpriv
  chmod 755 "$tmp"
  chown -R nobody "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  printf '#!/bin/sh\nexec setpriv --reuid=nobody --regid=nogroup --clear-groups "%s"\n' "$real_program" >"$tmp/as-nobody"
  chmod 755 "$tmp/as-nobody"
  program="$tmp/as-nobody"
fi
started=$SECONDS
start_program  # answers the start-up boxes, the file's message among them
control=$((SECONDS - started))
echo "1: main window after $control s"
grep -q . "$tmp/log" && echo "program output: $(head -c 300 "$tmp/log")"

# Speed / Very Slow: an option change that saves the settings.
xdotool windowfocus --sync "$wid" key alt+s
sleep 0.5
xdotool key Return
answer_box 10 refusal
echo "1: the option change told that PIMWICK.REC is not saved over"
# A second change saves nothing and says nothing more.
xdotool windowfocus --sync "$wid" key alt+s
sleep 0.5
xdotool key Down Return
sleep 2
[ -z "$(other_windows)" ] || fail "a second refusal message"
cmp -s "$folder/PIMWICK.REC" "$tmp/original.rec" || fail "PIMWICK.REC was changed"
[ "$(stat -c %a "$folder/PIMWICK.REC")" = 0 ] || fail "PIMWICK.REC mode is $(stat -c %a "$folder/PIMWICK.REC")"
ls "$folder" | grep -q '\.tmp-' && fail "a temporary file was left: $(ls "$folder")"
echo "1: PIMWICK.REC kept byte for byte, mode 000"
quit_program
program="$real_program"
[ "$(id -u)" = 0 ] && chown -R root "$HOME" "$XDG_RUNTIME_DIR"

# --- 2. A FIFO as the default background picture --------------------------
# A fresh data folder: the first run's user list would change the start.
export XDG_DATA_HOME="$tmp/data2"
folder="$XDG_DATA_HOME/pimwick"
mkdir -p "$folder"
mkfifo "$folder/back.bmp"
# A record with the signature, option bit 0 (custom background is the default)
# and the FIFO's path; every other field zero.
head -c 1236 /dev/zero >"$folder/PIMWICK.REC"
printf "Pimwick's Razire Vadid For Windows" | dd of="$folder/PIMWICK.REC" conv=notrunc status=none
printf '\001' | dd of="$folder/PIMWICK.REC" bs=1 seek=54 conv=notrunc status=none
printf '%s' "$folder/back.bmp" | dd of="$folder/PIMWICK.REC" bs=1 seek=920 conv=notrunc status=none
started=$SECONDS
start_program
elapsed=$((SECONDS - started))
# Within 10 s, or, on a machine so loaded that an ordinary start (the first
# one, with its title screen's own seven seconds) is slow too, within 3 s of it.
limit=$((control + 3 > 10 ? control + 3 : 10))
[ "$elapsed" -le "$limit" ] || fail "the main window took $elapsed s with a FIFO as the background (limit $limit s)"
echo "2: main window after $elapsed s with a FIFO as the background path"
quit_program

# --- 3. A data folder that cannot be made ---------------------------------
echo "not a folder" >"$tmp/plain"
XDG_DATA_HOME="$tmp/plain" "$real_program" >"$tmp/log" 2>&1 &
app_pid=$!
answer_box 20 folder
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program went on after the data folder message"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" != 0 ] || fail "exit status 0 after the data folder message"
echo "3: data folder message, then exit status $status"

# --- 4. Two starts on one data folder -------------------------------------
export XDG_DATA_HOME="$tmp/data4"
folder="$XDG_DATA_HOME/pimwick"
start_program
first_pid=$app_pid
folder_state() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(folder_state)
"$real_program" >"$tmp/log2" 2>&1 &
app_pid=$!
answer_box 20 second-start
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the second start went on after its message"
status=0
wait "$app_pid" || status=$?
[ "$status" != 0 ] || fail "exit status 0 for the second start"
[ "$(folder_state)" = "$before" ] || fail "the second start changed the data folder"
kill -0 "$first_pid" 2>/dev/null || fail "the first game ended"
app_pid=$first_pid
quit_program
echo "4: the second start said so and ended with status $status; the folder is as it was"
echo "PASS after $SECONDS s"
