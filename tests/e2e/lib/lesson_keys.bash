# The keys of the first lesson of a fresh start (LEVEL 1), worked out with the
# game's rules: the generator starts at seed 1 and nothing else draws from it
# before the lesson; the shuffle bag runs over "vmfjru ". Sets the array $keys
# (four bags), and leaves $state, rnd and $pool as the game's generator and
# bag stand after them.
first_lesson_keys() {
  state=1
  rnd() { state=$(( (state * 214013 + 2531011) & 0xFFFFFFFF )); r=$(( (state >> 16) & 32767 )); }
  pool=(v m f j r u ' ')
  local size=${#pool[@]} remaining d t
  remaining=$size
  keys=()
  for _ in $(seq $((4 * size))); do
    rnd
    d=$(( remaining * r / 32767 )); [ $d -ge $remaining ] && d=$((remaining - 1))
    keys+=("${pool[d]}")
    t=${pool[d]}; pool[d]=${pool[remaining - 1]}; pool[remaining - 1]=$t
    remaining=$((remaining - 1)); [ $remaining -eq 0 ] && remaining=$size
  done
}
