#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${PIMWICK_BUILD_DIR:-$root/build}"
# A failing test runs once more before it counts: the end-to-end scripts share
# the machine with the rest and, rarely, lose their display under load.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${PIMWICK_JOBS:-$(nproc)}" --repeat until-pass:2 ${PIMWICK_CTEST_ARGS:-}
