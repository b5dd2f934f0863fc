#!/usr/bin/env bash
# The keyboard tools of the real program under its own Xvfb:
#  1. Create Key-Map, Next, the Edit Key Map dialog on a double-click, key 1
#     dragged, Done and a new name in the save dialog: the file holds the key
#     where it was dropped;
#  2. Use Custom Tag draws the tags;
#  3. Numerical Key Pad shows the keypad picture and saves the tags off;
#  4. Use Preferred Screen Size fills the screen, and a click on the scaled
#     PLAY button starts a lesson, whose READY popup is scaled alike.
# PIMWICK_E2E_KEEP=1 keeps the screenshots.
set -euo pipefail
program=${1:?usage: editor.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo import convert od
start_session
start_program
folder="$XDG_DATA_HOME/pimwick"

other_window() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vxF -f <(own_windows) | head -1 || true; }
wait_other_window() {  # wait_other_window WHAT: echoes the window id
  local until=$((SECONDS + 15)) w
  while [ $SECONDS -lt $until ]; do
    w=$(other_window)
    [ -n "$w" ] && { sleep 0.4; echo "$w"; return 0; }
    sleep 0.2
  done
  fail "no window for $1"
}
wait_no_other_window() {
  local until=$((SECONDS + 15))
  while [ $SECONDS -lt $until ]; do [ -z "$(other_window)" ] && return 0; sleep 0.2; done
  fail "a window stayed open after $1"
}
shot() { import -window root "$tmp/$1.png"; }
# The colour of a screen pixel as "r,g,b".
pixel() { convert "$tmp/$1.png" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:; }
focus() { xdotool windowactivate --sync "$wid" 2>/dev/null || true; xdotool windowfocus --sync "$wid"; }
menu() {  # menu ALT-LETTER KEYS...: opens a menu bar popup and walks it
  focus
  xdotool key "alt+$1"
  sleep 0.4
  shift
  for k in "$@"; do xdotool key "$k"; sleep 0.1; done
  xdotool key Return
  sleep 0.8
}

info=$(xwininfo -id "$wid")
left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
height=$(sed -n 's/^ *Height: //p' <<<"$info")
fx=$left fy=$((top + height - 450))  # the field's origin on the screen
at() { echo "$((fx + $1)) $((fy + $2))"; }
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.5; }

# --- 1. the key-map editor ---------------------------------------------------
shot before
menu o Down Down Down Down  # Options: Create Key-Map
shot editor
[ "$(pixel before $((fx + 14)) $((fy + 312)))" != "$(pixel editor $((fx + 14)) $((fy + 312)))" ] \
  || fail "the Next button did not replace PLAY"
click 30 310  # Next: key 1, "z" at (120, 330)
xdotool mousemove $(at 130 340) click --repeat 2 --delay 80 1
dialog=$(wait_other_window "Edit Key Map")
[ "$(xdotool getwindowname "$dialog")" = "Edit Key Map" ] || fail "the dialog is '$(xdotool getwindowname "$dialog")'"
shot edit-key-map
focus_on "$dialog"
xdotool key Escape
wait_no_other_window "the dialog"
focus
xdotool mousemove $(at 130 340) mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove $(at $((130 + 4 * step)) $((340 + step))); sleep 0.05; done
xdotool mouseup 1
sleep 0.3
shot dragged
click 30 345  # Done
save=$(wait_other_window "the save dialog")
[ "$(xdotool getwindowname "$save")" = "Save Keyboard Layout Map File" ] || fail "save dialog is '$(xdotool getwindowname "$save")'"
shot save-dialog
focus_on "$save"
xdotool type --delay 20 "$tmp/mine.kmp"
# The name box's completer may take the first Return: press it until the dialog goes.
for _ in 1 2 3 4; do
  sleep 0.5
  [ "$(other_window)" = "$save" ] || break
  focus_on "$save"
  xdotool key Return
done
wait_no_other_window "the save"
[ -f "$tmp/mine.kmp" ] || fail "no map file was written"
size=$(stat -c %s "$tmp/mine.kmp")
[ "$size" = $((52 + 48 * 10)) ] || fail "the map file has $size bytes"
read -r x y < <(od -An -t d2 -j 64 -N 4 "$tmp/mine.kmp")
[ "$x" = 140 ] && [ "$y" = 335 ] || fail "key 1 was saved at $x,$y, not 140,335"
echo "Done wrote mine.kmp with key 1 at $x,$y"

# --- 2. custom tags -----------------------------------------------------------
menu o Down Down Down Down Down Down Down  # Use Custom Tag
shot tags
[ "$(pixel tags $((fx + 76)) $((fy + 296)))" = "192,192,192" ] || fail "no tag under Q: $(pixel tags $((fx + 76)) $((fy + 296)))"
echo "tags drawn"

# --- 3. numerical key pad ----------------------------------------------------
menu k Down Down  # Key Set: Numerical Key Pad
shot keypad
[ "$(pixel keypad $((fx + 76)) $((fy + 296)))" != "192,192,192" ] || fail "the tags stayed over the keypad"
flags=$(od -An -t u2 -j 54 -N 2 "$folder/PIMWICK.REC" | tr -d ' ')
[ $((flags & 2)) = 0 ] || fail "the tags flag stayed set in PIMWICK.REC ($flags)"
echo "keypad shown, tags saved off"

# --- 4. full screen ------------------------------------------------------------
menu o Up  # Options: Use Preferred Screen Size, the last item
sleep 1
shot full-screen
geometry=$(xwininfo -id "$wid")
[ "$(sed -n 's/^ *Width: //p' <<<"$geometry")" = 1024 ] || fail "not full screen: $(sed -n 's/^ *Width: //p' <<<"$geometry") wide"
field=$(xwininfo -tree -id "$wid" | grep -E ' [0-9]+x[0-9]+\+0\+[0-9]+ ' | awk '{ for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+0\+[0-9]+$/) print $i }' | sort -t x -k1 -n | tail -1)
fw=${field%%x*}; rest=${field#*x}; fh=${rest%%+*}; foy=${rest##*+}
# The field scaled uniformly to fit, centred on black.
read -r sx sy sw < <(awk -v w="$fw" -v h="$fh" 'BEGIN { s = (w / 640 < h / 450) ? w / 640 : h / 450; sw = int(640 * s); sh = int(450 * s); print int((w - sw) / 2), int((h - sh) / 2), sw }')
scale_x() { awk -v v="$1" -v o="$sx" -v w="$sw" 'BEGIN { print int(o + (v + 0.5) * w / 640) }'; }
scale_y() { awk -v v="$1" -v o="$sy" -v w="$sw" -v t="$foy" 'BEGIN { print int(t + o + (v + 0.5) * w / 640) }'; }
[ "$(pixel full-screen 2 $((foy + fh - 2)))" = "0,0,0" ] || [ "$sy" = 0 ] || fail "no black border"
xdotool mousemove "$(scale_x 30)" "$(scale_y 312)" click 1
popup=$(wait_other_window "READY after PLAY")
shot full-screen-play
# READY/SET/GO (480 x 360) is shown at the field's scale too.
popup_width=$(xwininfo -id "$popup" | sed -n 's/^ *Width: //p')
[ "$popup_width" = $((480 * sw / 640)) ] || fail "the READY popup is $popup_width wide, not $((480 * sw / 640))"
echo "full screen ${fw}x${fh}, field ${sw} wide at $sx,$sy; PLAY clicked through the scaled field; READY $popup_width wide"
echo "PASS"
