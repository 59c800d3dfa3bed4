#!/usr/bin/env bash
# Makes the packaged levels from the level plan (tools/level_gen/levels.plan): for each level in
# FIRST-LAST it runs pomelia-level-gen with the plan's arguments, which writes assets/Levels/N.txt only
# when the bot's figures land the level on its line of the curve. Levels are made LEVEL_JOBS at once
# (default 4), each measuring with one bot process at a time (LEVEL_GEN names another build's
# pomelia-level-gen). Logs go to build/release/level-gen/.
#
#   scripts/make-levels.sh [FIRST [LAST]]
#   scripts/make-levels.sh --list N...      (only the levels named)
#
# Exit status 1 lists the levels no layout of the plan landed for (their files are left as they were).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
gen="${LEVEL_GEN:-$root/build/release/tools/pomelia-level-gen}"
plan="$root/tools/level_gen/levels.plan"
list=""
if [ "${1:-}" = "--list" ]; then
  shift
  list=" $* "
  set --
fi
first=${1:-1}
last=${2:-$first}
[ $# -eq 0 ] && last=100000
jobs=${LEVEL_JOBS:-4}
logs="$root/build/release/level-gen"

[[ "$first" =~ ^[1-9][0-9]*$ && "$last" =~ ^[1-9][0-9]*$ && "$list" =~ ^[\ 0-9]*$ ]] ||
  { echo "usage: $0 [FIRST [LAST]] | --list N..." >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]?$ ]] || { echo "LEVEL_JOBS must be 1-99" >&2; exit 2; }
[ -x "$gen" ] || { echo "build pomelia-level-gen first (cmake --build --preset release)" >&2; exit 2; }
mkdir -p "$logs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# One level: the plan's arguments, run from the repository root so layout paths resolve.
make_level() {
  local level=$1
  local args
  args=$(awk -v n="$level" '$1 == n { $1 = ""; print; exit }' "$plan")
  # shellcheck disable=SC2086
  if (cd "$root" && "$gen" --out "assets/Levels/$level.txt" --jobs 1 --runs 20 $args) >"$logs/$level.log" 2>&1; then
    echo "level $level: $(grep -E 'win rate' "$logs/$level.log" | tail -1)"
  else
    echo "level $level: FAILED (see $logs/$level.log)"
  fi
}
export -f make_level
export root gen plan logs

awk -v a="$first" -v b="$last" -v only="$list" \
  '/^[0-9]/ && $1 >= a && $1 <= b && (only == "" || index(only, " " $1 " ")) { print $1 }' "$plan" |
  xargs -P "$jobs" -I{} bash -c 'make_level {}' | tee "$logs/summary.txt"
! grep -q FAILED "$logs/summary.txt"
