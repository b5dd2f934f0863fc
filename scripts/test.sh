#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${PIMWICK_BUILD_DIR:-$root/build}"
# Every test counts the first time: a test that fails only under load is a
# fault to find (scripts/flake-hunt.sh runs the suite on two loaded cores).
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${PIMWICK_JOBS:-$(nproc)}" ${PIMWICK_CTEST_ARGS:-}
