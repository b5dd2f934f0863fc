# The words of the first race's course, worked out with the game's rules: the
# generator starts at seed 1 and nothing draws from it before the race (three
# picture draws, the rows' a, b and c, then the words). Sets $a, $b, $c and
# the array $words; `kind I` prints 0 (rock), 1 (log) or 2 (tyres).
# usage: first_race_course CHARACTER...   (the level's key pool without its space)
first_race_course() {
  local chars=("$@") state=1 r i len w
  rnd() { state=$(( (state * 214013 + 2531011) & 0xFFFFFFFF )); r=$(( (state >> 16) & 32767 )); }
  rnd; rnd; rnd
  rnd; a=$((1 + r * 5 / 32768))
  rnd; b=$((1 + r * 4 / 32768))
  rnd; c=$((1 + r * 2 / 32768))
  words=()
  for i in $(seq 0 16); do
    len=4; [ "$(kind "$i")" != 0 ] && len=7
    w=""
    for _ in $(seq $len); do rnd; w+=${chars[r * ${#chars[@]} / 32768]}; done
    words+=("$w")
  done
}

kind() {
  local i=$1
  if [ "$i" -lt 6 ]; then [ "$i" = "$a" ] && echo 1 || echo 0
  elif [ "$i" -lt 12 ]; then [ "$i" = $((6 + b)) ] && echo 2 || echo 0
  elif [ "$i" = $((12 + c)) ]; then echo 1
  elif [ "$i" = $((14 + c)) ]; then echo 2
  else echo 0; fi
}
