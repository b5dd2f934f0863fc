#!/usr/bin/env bash
# A learner in a fresh folder: adds a user with a password from the User menu,
# plays one game to its end, accepts the new history file and exits; both files
# are checked byte by byte and the password is found nowhere in the folder.
# Then a restart: a wrong password is refused, the right one accepted, and Class
# History lists the game. Each user dialog and Class History is photographed.
set -euo pipefail
program=${1:?usage: users_history.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "
password='s3cr3t!x'

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo import od dd grep
start_session
start_program
data="$XDG_DATA_HOME/pimwick"

# A visible window with exactly this title, once it has settled.
await() {  # TITLE [SECONDS]
  local until=$((SECONDS + ${2:-20})) w
  while [ $SECONDS -lt $until ]; do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$w" ] && { sleep 0.5; echo "$w"; return 0; }
    sleep 0.2
  done
  fail "no window \"$1\" within ${2:-20} s"
}
gone() {  # TITLE
  local until=$((SECONDS + 20))
  while [ $SECONDS -lt $until ]; do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "window \"$1\" stayed open"
}
focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
keys() { focus "$1"; shift; xdotool key --delay 150 "$@"; }
typed() { focus "$1"; xdotool type --delay 100 -- "$2"; }
shot() { import -window root "$tmp/$1.png"; }
u32() { od -A n -t u4 -j "$2" -N 4 "$1" | tr -d ' '; }
field() { dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null | tr -d '\0'; }
zeros() { [ -z "$(dd if="$1" bs=1 skip="$2" count="$3" 2>/dev/null | tr -d '\0')" ]; }

[ "$(stat -c %s "$data/USERS.REC")" = 60066 ] || fail "USERS.REC was not made at the first start"

# User / Add User...: name, password, file name, Done.
keys "$wid" alt+u Down Return
w=$(await "Become a new user")
typed "$w" "Ann"
keys "$w" Tab
typed "$w" "$password"
keys "$w" Tab
typed "$w" "ann"
keys "$w" Tab
sleep 0.5
shot new-user
keys "$w" Return
gone "Become a new user"
[ "$(u32 "$data/USERS.REC" 8)" = 2 ] || fail "the new user was not added"
# Her history file is made with her, empty, so that her first game asks nothing.
[ -f "$data/ann.usr" ] || fail "no history file for the new user"
[ "$(u32 "$data/ann.usr" 4) $(u32 "$data/ann.usr" 8)" = "1 0" ] || fail "the new history file is not empty"
echo "added Ann"

# A game of wrong keys to its end (Beginner: 6 lives of 5 wrong keys).
keys "$wid" ctrl+n
sleep 1.5
for _ in $(seq 40); do xdotool key q; sleep 0.08; done
# GAME OVER shows a few seconds and closes by itself; the analysis report follows
# it, with no question about a history file before.
r=$(await "Report and Analysis" 30)
shot game-over-report
keys "$r" Escape
gone "Report and Analysis"
sleep 1
echo "game over recorded"

# Exit from the Game menu; a loaded machine may open the menu later than the keys arrive.
for _ in 1 2 3 4 5; do
  keys "$wid" alt+g
  sleep 1
  xdotool key x
  for _ in $(seq 15); do kill -0 "$app_pid" 2>/dev/null || break 2; sleep 0.2; done
  xdotool key Escape Escape
done
if kill -0 "$app_pid" 2>/dev/null; then
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "open: $(xdotool getwindowname "$w")"; done
  fail "the program did not exit"
fi
app_pid=""

# USERS.REC: slot 2 holds Ann, an empty password field, ann.usr and a hash in the reserved bytes.
users="$data/USERS.REC"
[ "$(stat -c %s "$users")" = 60066 ] || fail "USERS.REC has the wrong size"
[ "$(u32 "$users" 0) $(u32 "$users" 4) $(u32 "$users" 8)" = "200 3 2" ] || fail "USERS.REC header"
slot2=$((66 + 300))
[ "$(field "$users" $slot2 41)" = Ann ] || fail "slot 2 name"
zeros "$users" $((slot2 + 41)) 9 || fail "the password field is not empty"
[ "$(field "$users" $((slot2 + 50)) 13)" = ann.usr ] || fail "slot 2 file name"
[[ "$(field "$users" $((slot2 + 63)) 128)" == '$argon2id$'* ]] || fail "no Argon2id hash in slot 2"
zeros "$users" $((slot2 + 191)) 109 || fail "bytes after the hash are not zero"
# ann.usr: 200 slots, the game in slot 1.
history="$data/ann.usr"
[ "$(stat -c %s "$history")" = 28066 ] || fail "ann.usr has the wrong size"
[ "$(u32 "$history" 0) $(u32 "$history" 4) $(u32 "$history" 8)" = "200 2 1" ] || fail "ann.usr header"
[ "$(od -A n -t u1 -j 66 -N 1 "$history" | tr -d ' ')" = 1 ] || fail "slot 1 is not written"
[[ "$(field "$history" 67 11)" =~ ^[0-9]{2}/[0-9]{2}/[0-9]{4}$ ]] || fail "slot 1 date"
zeros "$history" $((66 + 140)) $((200 * 140 - 140)) || fail "slots 2 to 200 are not empty"
# Targets, correct and accuracy: the 30 wrong keys that ended the game, none right.
[ "$(u32 "$history" $((66 + 26))) $(u32 "$history" $((66 + 30))) $(u32 "$history" $((66 + 34)))" = "30 0 0" ] ||
  fail "slot 1 does not count the game's 30 wrong keys: $(u32 "$history" $((66 + 26))) targets"
if grep -rqaF -- "$password" "$data"; then fail "the password is in the data folder"; fi
exchanged=$(python3 -c "p=list('$password'); p[1],p[4]=p[4],p[1]; p[2],p[6]=p[6],p[2]; print(''.join(p))" 2>/dev/null || true)
if [ -n "$exchanged" ] && grep -rqaF -- "$exchanged" "$data"; then fail "the password's old stored form is in the data folder"; fi
echo "files checked: the password is nowhere in the folder"

# Restart: Select User opens over no window; a wrong password is refused.
"$program" >"$tmp/log2" 2>&1 &
app_pid=$!
until=$((SECONDS + 40)); s=""
while [ -z "$s" ]; do
  [ $SECONDS -lt $until ] || fail "Select User did not open at the restart"
  s=$(xdotool search --onlyvisible --name "^Select User\$" 2>/dev/null | head -1 || true)
  if [ -z "$s" ]; then  # the MIDI message or another start-up box
    for w in $(xdotool search --onlyvisible --name "^Pimwick\$" 2>/dev/null || true); do keys "$w" Return; done
    sleep 0.5
  fi
done
sleep 0.5
typed "$s" "A"
sleep 0.3
shot select-user
keys "$s" Tab
typed "$s" "wrong"
keys "$s" Return
m=$(await "Pimwick")
shot wrong-password
keys "$m" Return
gone "Pimwick"
xdotool search --onlyvisible --name "^Select User\$" >/dev/null || fail "a wrong password closed Select User"
typed "$s" "$password"  # replaces the selected wrong one
keys "$s" Return
wid=$(await "$title" 30)
echo "the right password was accepted"

# User / Delete User... (photographed, then cancelled with Escape).
keys "$wid" alt+u Down Down Return
d=$(await "Delete a user")
shot delete-user
keys "$d" Escape
gone "Delete a user"

# User / View Class History...: Ann and her game.
keys "$wid" alt+u Down Down Down Return
c=$(await "Class History")
shot class-history
keys "$c" Return  # Done
gone "Class History"
echo "PASS: user added with a hashed password, game recorded, password checked at the restart ($SECONDS s)"
