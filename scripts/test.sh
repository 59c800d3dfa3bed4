#!/usr/bin/env bash
# Builds and runs the whole test suite. `scripts/test.sh asan` runs it under AddressSanitizer + UBSan;
# `scripts/test.sh tsan` builds the thread tests and runs them (label `threads`) under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j "$(nproc)"
