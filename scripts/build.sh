#!/usr/bin/env bash
# Configures and builds Pimwick into build/ (or $PIMWICK_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${PIMWICK_BUILD_DIR:-build}
jobs=${PIMWICK_JOBS:-$(nproc)}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=${PIMWICK_BUILD_TYPE:-RelWithDebInfo} ${PIMWICK_CMAKE_ARGS:-} "$@"
fi
cmake --build "$build_dir" -j "$jobs"
