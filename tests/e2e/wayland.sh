#!/usr/bin/env bash
# The first keys of a lesson under a Wayland compositor show as under X11:
# Weston runs nested in the display (headless Weston without a seat crashes
# inside Qt's text input) and the program on its Wayland socket. Both runs
# start fresh at LEVEL 1, choose Adaptive, press Ctrl+N and type the first
# five presented keys at the same pace; the field must then be the same, pixel
# for pixel: the score, the marks taken off, the next key whole in the big box
# and on its key, the earlier hand gone.
set -euo pipefail
program=${1:?usage: wayland.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "
convert=/usr/bin/convert
lib=$(dirname "$0")/lib

source "$lib/session.bash"
require_tools Xvfb xdotool xwininfo import compare od "$convert" python3 weston
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
  || { echo "SKIP: Qt's Wayland platform is not installed (scripts/install-deps.sh installs qt6-wayland)"; exit 77; }
start_session
weston_pid=""
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; cleanup' EXIT

# The keys of a fresh start: the seeded shuffle bag over "vmfjru " (as lesson.sh).
state=1
keys=()
pool=(v m f j r u ' ')
remaining=${#pool[@]}
for _ in 1 2 3 4 5; do
  state=$(( (state * 214013 + 2531011) & 0xFFFFFFFF )); r=$(( (state >> 16) & 32767 ))
  d=$(( remaining * r / 32767 )); [ $d -ge $remaining ] && d=$((remaining - 1))
  keys+=("${pool[d]}")
  t=${pool[d]}; pool[d]=${pool[remaining - 1]}; pool[remaining - 1]=$t
  remaining=$((remaining - 1))
done

# The keyboard goes to $target: the program's own window under X11, Weston's under Wayland.
press() { focus_on "$target" && xdotool key --delay 150 "$@"; }
field_shot() { import -window root -crop "640x450+${left}+${top}" +repage "$tmp/$1.png"; }
# The big box (294, 48)-(342, 98) shows the presented key once its blink is over.
ink_in_big_box() {
  import -window root -crop "48x50+$((left + 294))+$((top + 48))" "$tmp/box.png"
  "$convert" "$tmp/box.png" -fill black +opaque white -fill white -opaque white -format "%[fx:int(mean*w*h+0.5)]" info:
}
# The same lesson start and keys in either run; the field is shot as they left it.
play() {  # NAME
  choose 528 0 "Adaptive" alt+s Down Down Down Down Down Return
  press ctrl+n
  local until=$((SECONDS + 20))
  until [ "$(ink_in_big_box)" -gt 40 ]; do
    [ $SECONDS -lt $until ] || fail "$1: the lesson did not start"
    sleep 0.3
  done
  # A steady pace: at the adaptive speed a key scores 3000 over the milliseconds
  # from the end of its presentation to the end of its mark: 1 for the first
  # (about 2 s), 3 for each of the others (1.2 s between keys, less the
  # presentation's blink), far from where a point more or less would begin.
  sleep 1.7
  focus_on "$target"
  for c in "${keys[@]}"; do
    [ "$c" = ' ' ] && c=space
    xdotool key "$c"
    sleep 1.2
  done
  sleep 1
  field_shot "$1"
}

# Under X11.
start_program
field_origin
field_shot idle
target=$wid
play x11
stop_program
echo "X11: the field after '${keys[*]}' is shot"

# Under Wayland, from a fresh data folder again.
rm -rf "$XDG_DATA_HOME/pimwick"
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-color=0xff202020\n[input-method]\npath=\n' \
  >"$tmp/weston.ini"
# Smaller than the screen: a window manager could not frame an output of its size.
weston --backend=x11-backend.so --use-pixman --width=900 --height=700 --config="$tmp/weston.ini" \
  --socket=pimwick-wayland >"$tmp/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pimwick-wayland" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/pimwick-wayland" ] || fail "Weston did not start: $(cat "$tmp/weston.log")"
target=""
for _ in $(seq 100); do
  target=$(xdotool search --onlyvisible --class '^Weston Compositor$' 2>/dev/null | head -1 || true)
  [ -n "$target" ] && break
  sleep 0.1
done
[ -n "$target" ] || fail "Weston's window did not show"
info=$(xwininfo -id "$target")
output_left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
output_top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
env -u DISPLAY WAYLAND_DISPLAY=pimwick-wayland QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 \
  "$program" >"$tmp/log" 2>&1 &
app_pid=$!
# Weston draws its pointer into the picture: it waits in a corner of the output.
xdotool mousemove $((output_left + 2)) $((output_top + 2))
"$convert" "$tmp/idle.png" -depth 8 "ppm:$tmp/idle.ppm"
# No window can be asked where it is: the idle field is looked for on the
# screen, and each start-up window is answered with Return until it shows.
place=""
until=$((SECONDS + 90))
while [ $SECONDS -lt $until ]; do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended under Wayland"
  sleep 1
  import -window root -depth 8 "ppm:$tmp/screen.ppm"
  place=$(python3 "$lib/find_image.py" "$tmp/idle.ppm" "$tmp/screen.ppm") && break
  press Return
done
[ -n "$place" ] || fail "the idle field never showed under Wayland"
read -r left top <<<"$place"
echo "Wayland: the field shows at $left,$top"
# The pointer in the corner farthest from the window, off the field.
[ $((left - output_left)) -lt 200 ] && xdotool mousemove $((output_left + 896)) $((output_top + 696))
play wayland
stop_program

differing=$(compare -metric AE "$tmp/x11.png" "$tmp/wayland.png" "$tmp/difference.png" 2>&1 || true)
[ "$differing" = 0 ] || fail "under Wayland $differing pixels of the field differ from X11 (x11.png, wayland.png, difference.png)"
echo "PASS: the field under Wayland equals the X11 field ($SECONDS s)"
