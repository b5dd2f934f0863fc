#!/usr/bin/env bash
# What a screen reader finds: the AT-SPI trees of Select User, a lesson and the
# high-score table, and the name and description changes raised while the first
# five presented keys are typed. Runs the real program on its own display and
# session bus; writes the dumps into OUT.
#   measure_accessibility.sh PATH-TO-PIMWICK OUT [DISPLAY-NUMBER]
set -euo pipefail
program=$(realpath "${1:?usage: measure_accessibility.sh PATH-TO-PIMWICK OUT [DISPLAY]}")
out=$(mkdir -p "${2:?}" && realpath "$2")
display=${3:-57}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${MEASURE_INNER:-}" ]; then
  exec env MEASURE_INNER=1 dbus-run-session -- "$0" "$@"
fi

tmp=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$tmp"; }
trap cleanup EXIT
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=":$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
sleep 1
export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset QT_QPA_PLATFORM
tree() { /usr/bin/python3 "$here/atspi_tree.py" dump pimwick "$@"; }

"$program" >"$tmp/log" 2>&1 &
app=$!
pids+=($app)
title="Welcome to Pimwick's Razire Vadid  "
# Start-up: the title screen, the new-user dialog of a fresh home, Select User.
seen_select=0
for _ in $(seq 80); do
  main=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1 || true)
  [ -n "$main" ] && break
  for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null || true); do
    name=$(xdotool getwindowname "$w" 2>/dev/null || true)
    case "$name" in
      "Become a new user")
        xdotool windowfocus --sync "$w"; sleep 0.3; xdotool type --delay 60 "Ann"; xdotool key Tab; sleep 0.3
        xdotool type --delay 60 "ann"; xdotool key Return ;;
      "Select User")
        if [ $seen_select = 0 ]; then sleep 1; tree "Select User" >"$out/select_user.txt"; seen_select=1; fi
        xdotool windowfocus --sync "$w" key Return ;;
      "$title") ;;
      *) [ -n "$name" ] && xdotool windowfocus --sync "$w" key Return 2>/dev/null || true ;;
    esac
  done
  sleep 0.5
done
[ -n "$main" ] || { echo "no main window"; cat "$tmp/log"; exit 1; }
sleep 1
xdotool windowactivate --sync "$main"
tree "$title" >"$out/idle.txt"
# A lesson: Ctrl+N, then the first five presented keys, read from the field's name.
/usr/bin/python3 "$here/atspi_tree.py" listen 25 >"$out/first_five_keys.txt" 2>&1 &
listener=$!
sleep 1
field_key() {  # what the play field asks for, from its accessible description
  /usr/bin/python3 - <<'PY'
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app and "pimwick" in (app.name or "").lower():
        def walk(o):
            if "Type " in (o.description or ""):
                print(o.description); raise SystemExit
            for c in o:
                if c is not None: walk(c)
        walk(app)
PY
}
xdotool key ctrl+n
# READY, SET, GO first: the lesson is dumped once the field asks for its first key.
for _ in $(seq 20); do [ -n "$(field_key || true)" ] && break; sleep 0.5; done
tree "$title" >"$out/lesson.txt"
: >"$out/typed.txt"
for i in 1 2 3 4 5; do
  said=$(field_key || true)
  key=$(sed -n 's/.*Type \(.*\) with .*/\1/p' <<<"$said")
  case "$key" in
    "capital "?) key=${key#capital } ;;
    "full stop") key=period ;;
    ?|space|comma|semicolon|slash|apostrophe) ;;
    *) key=x ;;
  esac
  # The third key is typed wrong on purpose, to hear what a wrong key tells.
  [ $i = 3 ] && key=$([ "$key" = q ] && echo w || echo q)
  echo "key $i: field says '$said', typing $key" >>"$out/typed.txt"
  xdotool key "$key"
  sleep 2
done
wait "$listener" || true
xdotool key ctrl+a; sleep 1  # Abort
# The high-score table.
xdotool key alt+h; sleep 0.5; xdotool key Return; sleep 1.5
tree "Highscores" >"$out/high_scores.txt"
import -window root "$out/high_scores.png"
