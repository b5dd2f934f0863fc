#!/usr/bin/env bash
# Runs the whole suite again and again on few cores beside a busy loop on each,
# as a loaded two-core machine would, and counts how often each test failed.
#   scripts/flake-hunt.sh [RUNS]     (default 20)
# Build folder: $PIMWICK_BUILD_DIR (or build/); cores: $PIMWICK_FLAKE_CORES
# (default 0,1); the logs stay in $PIMWICK_FLAKE_LOGS (default a new folder).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs=${1:-20}
build_dir=${PIMWICK_BUILD_DIR:-$root/build}
cores=${PIMWICK_FLAKE_CORES:-0,1}
logs=${PIMWICK_FLAKE_LOGS:-$(mktemp -d)}
mkdir -p "$logs"
load=()
trap 'for p in "${load[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
for c in ${cores//,/ }; do
  taskset -c "$c" sh -c 'while :; do :; done' &
  load+=($!)
done
for i in $(seq "$runs"); do
  start=$(date +%s)
  (cd "$build_dir" && QT_QPA_PLATFORM=offscreen taskset -c "$cores" ctest -j4 --output-on-failure) \
    >"$logs/run-$i.log" 2>&1 || true
  # ctest lists the failed tests after "The following tests FAILED:", one a line.
  sed -n '/The following tests FAILED:/,$p' "$logs/run-$i.log" | grep -oE '^\s+[0-9]+ - \S+' |
    sed -E 's/^\s+[0-9]+ - //' >"$logs/failed-$i.txt" || true
  echo "run $i: $(wc -l <"$logs/failed-$i.txt") failed in $(( $(date +%s) - start )) s"
done
echo "failures per test over $runs runs (logs in $logs):"
cat "$logs"/failed-*.txt | sort | uniq -c | sort -rn
