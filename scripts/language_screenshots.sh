#!/usr/bin/env bash
# Screenshots of the game in one interface language, for checking that the
# translated texts fit: Select User, the main window with a menu open, a game
# to its end with the history question, the analysis report and Class History.
# Usage: scripts/language_screenshots.sh PROGRAM LANGUAGE XKB-LAYOUT OUT-DIR
# (LANGUAGE en, de, fr or es)
# Runs on $DISPLAY (an Xvfb display with a window manager).
set -euo pipefail
program=${1:?program}; language=${2:?language}; layout=${3:?layout}; out=${4:?out dir}
# The User menu's mnemonic and the two dialogs' titles in the language.
case $language in
  de) menu_keys=(s e t w b o n h); user_key=n; chart_key=g; report="Bericht und Analyse"; history="Lernverlauf" ;;
  fr) menu_keys=(j v t d m o u a); user_key=u; chart_key=g; report="Rapport et analyse"; history="Historique des leçons" ;;
  es) menu_keys=(j v t d r o u y); user_key=u; chart_key=g; report="Informe y análisis"; history="Historial" ;;
  *) menu_keys=(g s k d h o u h); user_key=u; chart_key=c; report="Report and Analysis"; history="Class History" ;;
esac
mkdir -p "$out"
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
setxkbmap "$layout"
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" LANGUAGE="$language"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$program" --no-sound >"$work/log" 2>&1 &
pid=$!

windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
# The program's visible top-level window whose title is not the main window's.
other() { local w; for w in $(windows); do [ "$(xdotool getwindowname "$w")" != "$main_title" ] && echo "$w"; done | tail -1; }
shot() { sleep 0.8; import -window root "$out/$language-$1.png"; echo "$out/$language-$1.png"; }
key() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; shift; xdotool key --delay 200 "$@"; }
wait_for() {  # TITLE-PATTERN: a window of the program with such a title
  local until=$((SECONDS + 30)) w
  while [ $SECONDS -lt $until ]; do
    for w in $(windows); do xdotool getwindowname "$w" | grep -qE "$1" && { echo "$w"; return 0; }; done
    sleep 0.3
  done
  echo "no window matching $1" >&2; return 1
}
main_title="(none yet)"
# The missing user list's message, then Select User.
m=$(wait_for '^Pimwick$'); key "$m" Return
sleep 1.5
s=$(other); shot select-user; key "$s" Return
main=$(wait_for 'Razire Vadid'); main_title=$(xdotool getwindowname "$main")
sleep 1; shot main-window
key "$main" alt+o; shot main-window-options-menu; xdotool key Escape
# A game of wrong keys to its end, then Yes to the new history file.
key "$main" ctrl+n; sleep 1.5
for _ in $(seq 40); do xdotool key q; sleep 0.08; done
sleep 2; q=$(other); shot history-question; key "$q" Return
# GAME OVER closes by itself; the report follows it.
r=$(wait_for "^$report\$"); shot report
key "$r" "alt+$chart_key"; sleep 1.5; c=$(other); shot chart; key "$c" Escape; sleep 1
# The chart closes the report; one still open is closed here.
r=$(other); [ -n "$r" ] && key "$r" Escape
sleep 1
# User / View Class History...: the fourth item of the User menu.
key "$main" "alt+$user_key"; sleep 0.5; xdotool key Down Down Down Return
h=$(wait_for "^$history\$"); shot history; key "$h" Return  # Escape would print, as Cancel does

# Every other dialog, reached through the menu bar: the Nth menu by its
# mnemonic in the language, then keys in it.
dialog() {  # NAME MENU-INDEX KEYS...
  local name=$1 index=$2 w
  shift 2
  key "$main" "alt+${menu_keys[$index]}"; sleep 0.6
  xdotool key --delay 150 "$@"; sleep 1.5
  shot "$name"
  w=$(other); [ -n "$w" ] && key "$w" Escape; sleep 0.8
}
dialog user-speed 1 Up Return
dialog user-key-set 2 Down Return
dialog high-scores 4 Return
dialog reset-high-scores 4 Down Return
dialog font-chooser 5 Down Down Down Down Down Return
dialog new-user 6 Down Return
dialog delete-user 6 Down Down Return
dialog help 7 Down Return
# The About box closes when clicked.
key "$main" "alt+${menu_keys[7]}"; sleep 0.6; xdotool key Return
sleep 2.5; shot about
eval "$(xdotool getwindowgeometry --shell "$main")"; xdotool mousemove $((X + 320)) $((Y + 240)) click 1
sleep 1
