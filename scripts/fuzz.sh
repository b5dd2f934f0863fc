#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, LeakSanitizer and
# UBSan, none of them recoverable) and runs each for a time or a count.
# Fails on any crash, leak or sanitizer report.
#   scripts/fuzz.sh [--time SECONDS | --runs COUNT] [--max-len BYTES] [--jobs N] [TARGET...]
# Default: 60 seconds for every target in fuzz/, inputs up to 64 KiB (a user
# list is 60,066 bytes, a long history 28,066), one process a target; --jobs
# runs that many processes on one corpus. Build folder: build-fuzz/
# (or $PIMWICK_FUZZ_BUILD_DIR); extra CMake arguments: $PIMWICK_FUZZ_CMAKE_ARGS.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
limit=(-max_total_time=60)
max_len=65536
jobs=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --time) limit=(-max_total_time="$2"); shift 2 ;;
    --runs) limit=(-runs="$2"); shift 2 ;;
    --max-len) max_len="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is needed for the fuzz targets" >&2
  exit 2
fi
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

build_dir=${PIMWICK_FUZZ_BUILD_DIR:-$root/build-fuzz}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPIMWICK_FUZZ=ON -DPIMWICK_BENCH=OFF ${PIMWICK_FUZZ_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build_dir" -j "${PIMWICK_JOBS:-$(nproc)}" --target "${targets[@]}"

# Every report ends the run with an error; libFuzzer's own leak check stays on.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Allocations fontconfig makes for Qt's fonts are left out of the leak reports (see the file).
export LSAN_OPTIONS=suppressions=$root/fuzz/lsan.supp
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  log="$work/$t.log"
  # Run in the foreground, not in fork mode, so that every report reaches the log;
  # with several jobs each writes its own fuzz-N.log, gathered after.
  parallel=()
  [ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
  status=0
  (cd "$work" && "$build_dir/fuzz/$t" "${limit[@]}" "${parallel[@]}" -max_len="$max_len" -detect_leaks=1 \
     -print_final_stats=1 -artifact_prefix="$work/$t-" "$work/$t") >"$log" 2>&1 || status=$?
  if [ "$jobs" -gt 1 ]; then
    cat "$work"/fuzz-*.log >>"$log" 2>/dev/null || true
    rm -f "$work"/fuzz-*.log
  fi
  if [ "$status" -eq 0 ] &&
     ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)|runtime error:|deadly signal' "$log"; then
    runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | awk '{n += $NF} END {if (NR) print n}')
    echo "$t: ok (${runs:-?} runs)"
  else
    echo "$t: FAILED" >&2
    tail -n 40 "$log" >&2
    for a in "$work/$t"-*; do [ -e "$a" ] && cp "$a" "$root/" && echo "input kept as $root/$(basename "$a")" >&2; done
    failed=1
  fi
done
exit $failed
