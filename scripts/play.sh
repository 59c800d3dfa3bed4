#!/usr/bin/env bash
# Builds the game in Release and starts it. Extra arguments go to the game (--data-dir DIR, --window WxH).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target pomelia pomelia-sim
exec build/release/src/app/pomelia "$@"
