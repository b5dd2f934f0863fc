#!/usr/bin/env bash
# A lesson with known wrong keys in the real program under its own Xvfb, to
# game over: the report opens and is printed to PDF through the print dialog,
# the chart is copied to the clipboard and printed, the high score is named,
# and PIMWICK.REC holds the name. A screenshot of each dialog is kept with
# PIMWICK_E2E_KEEP=1.
set -euo pipefail
program=${1:?usage: analysis.sh PATH-TO-PIMWICK}
title="Welcome to Pimwick's Razire Vadid  "

source "$(dirname "$0")/lib/session.bash"
require_tools Xvfb xdotool xwininfo import od xclip pdftotext identify /usr/bin/convert
start_session
start_program
sleep 1
data="$XDG_DATA_HOME/pimwick"

press() { xdotool windowfocus --sync "$wid" && xdotool key --delay 150 "$@"; }
window_named() {  # TITLE [SECONDS]: waits for a visible window of that title
  local until=$((SECONDS + ${2:-30})) w=""
  while [ -z "$w" ]; do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$w" ] && break
    [ $SECONDS -lt $until ] || fail "no window \"$1\""
    sleep 0.5
  done
  sleep 0.5
  echo "$w"
}

shot() { import -window root "$tmp/$1.png"; }
keys_to() { xdotool windowfocus --sync "$1" && shift && xdotool key --delay 200 "$@"; }

choose 528 2000 "Very Slow" alt+s Return
choose 528 0 "Adaptive" alt+s Down Down Down Down Down Return
echo "Adaptive chosen"

field_origin
# After READY/SET/GO box B (98, 412)-(257, 438) shows the level number in white.
press ctrl+n
until=$((SECONDS + 30))
while :; do
  import -window root -crop "159x26+$((left + 98))+$((top + 412))" "$tmp/boxb.png"
  ink=$(/usr/bin/convert "$tmp/boxb.png" -fill black +opaque white -fill white -opaque white -format "%[fx:int(mean*w*h+0.5)]" info:)
  [ "$ink" -gt 5 ] && break
  [ $SECONDS -lt $until ] || fail "the lesson did not start"
  sleep 0.3
done
# The first 22 keys of a fresh start (seed 1, the shuffle bag over "vmfjru "), then
# 30 wrong keys: on Beginner with Adaptive speed every fifth costs a life.
state=1
rnd() { state=$(( (state * 214013 + 2531011) & 0xFFFFFFFF )); r=$(( (state >> 16) & 32767 )); }
pool=(v m f j r u ' ')
size=${#pool[@]}
remaining=$size
text=""
for _ in $(seq 22); do
  rnd
  d=$(( remaining * r / 32767 )); [ $d -ge $remaining ] && d=$((remaining - 1))
  text+="${pool[d]}"
  t=${pool[d]}; pool[d]=${pool[remaining - 1]}; pool[remaining - 1]=$t
  remaining=$((remaining - 1)); [ $remaining -eq 0 ] && remaining=$size
done
xdotool windowfocus --sync "$wid"
xdotool type --delay 150 -- "$text"
xdotool type --delay 150 -- "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqq"
echo "typed 22 right and 30 wrong keys"

# GAME OVER closes by itself; nothing asks before the report now that the
# history file is made with the default user.
report=$(window_named "Report and Analysis" 40) || fail "no window "Report and Analysis""
shot report
keys_to "$report" alt+p
print=$(window_named "Print" 20) || fail "no window "Print""
shot print-dialog
keys_to "$print" Return
for _ in $(seq 50); do [ -s "$data/Report and Analysis.pdf" ] && break; sleep 0.2; done
[ -s "$data/Report and Analysis.pdf" ] || fail "the report was not printed"
report_text=$(pdftotext -layout "$data/Report and Analysis.pdf" - | tr -s ' ')
for line in "User: Pim_wick" "Total Characters 52" "Mistyped Characters 30" "Detail Analysis" " q 30 90" "Weakest finger: Left index"; do
  grep -qF -- "$line" <<<"$report_text" || fail "the printed report lacks \"$line\": $report_text"
done
echo "the report was printed and read back"

keys_to "$report" alt+c
chart=$(window_named "Analysis Chart" 20) || fail "no window "Analysis Chart""
shot chart
keys_to "$chart" alt+c
sleep 1
xclip -selection clipboard -t image/png -o >"$tmp/copied.png" || fail "nothing on the clipboard"
size=$(identify -format "%wx%h" "$tmp/copied.png")
[ "$size" != "0x0" ] || fail "the clipboard image is empty"
echo "the chart was copied ($size)"
keys_to "$chart" alt+p
print=$(window_named "Print" 20) || fail "no window "Print""
keys_to "$print" Return
for _ in $(seq 50); do [ -s "$data/Analysis Chart.pdf" ] && break; sleep 0.2; done
[ -s "$data/Analysis Chart.pdf" ] || fail "the chart was not printed"
chart_text=$(pdftotext "$data/Analysis Chart.pdf" -)
for word in "Errors Analysis Chart" "Error Keys" "Inaccuracy"; do
  grep -qF "$word" <<<"$chart_text" || fail "the printed chart lacks \"$word\""
done
grep -q "In Print Step 10" "$data/prtdbug.txt" || fail "no print log"
echo "the chart was printed and logged"

scores=$(window_named "Highscores" 30) || fail "no window "Highscores""
shot highscores-entry
keys_to "$scores" T e s t e r Return
for _ in $(seq 50); do
  od -A n -c "$data/PIMWICK.REC" | tr -d ' \n' | grep -q 'Tester' && break
  sleep 0.2
done
od -A n -c "$data/PIMWICK.REC" | tr -d ' \n' | grep -q 'Tester' || fail "PIMWICK.REC lacks the name"
echo "the high score was named and saved"

sleep 1
press alt+h Return
list=$(window_named "Highscores" 20) || fail "no window "Highscores""
shot highscores-list
keys_to "$list" Return
sleep 0.5
press Escape alt+d Right Down Return  # Difficulty, then the next menu: High Scores / Reset...
reset=$(window_named "Reset Highscores List" 20) || fail "no window "Reset Highscores List""
shot reset
keys_to "$reset" Escape
echo "PASS: report, chart, prints, clipboard and high score ($SECONDS s)"
