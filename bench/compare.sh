#!/usr/bin/env bash
# The board and frame benchmarks of two builds side by side: each Google Benchmark program is run from
# both build folders in turns (so a noisy shared machine affects them alike) and the medians are printed
# with the ratio before / after.
#
#   bench/compare.sh [--repetitions N] BEFORE_BUILD_DIR AFTER_BUILD_DIR [PROGRAM...]
#
# PROGRAM defaults to board, board_turn and game_frame (bench/<name>.cpp, built as bench/bench_<name>).
set -euo pipefail
reps=5
if [ "${1:-}" = "--repetitions" ]; then reps="$2"; shift 2; fi
[ $# -ge 2 ] || { echo "usage: bench/compare.sh [--repetitions N] BEFORE_BUILD_DIR AFTER_BUILD_DIR [PROGRAM...]" >&2; exit 2; }
before="$1" after="$2"; shift 2
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(board board_turn game_frame)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# name,time,unit of every median (or the single run of a benchmark with fixed iterations).
medians() {
  "$1" --benchmark_repetitions="$reps" --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"?[A-Za-z_]/ && NR > 1 {
      gsub(/"/, "", $1)
      n = $1
      if (n ~ /_(mean|stddev|cv|BigO|RMS)$/) next
      if (n ~ /_median$/) { sub(/_median$/, "", n); med[n] = $3 " " $5; next }
      if (!(n in first)) first[n] = $3 " " $5
    } END { for (n in first) print n, (n in med) ? med[n] : first[n] }'
}

printf "%-52s %14s %14s %8s\n" "benchmark" "before" "after" "ratio"
for p in "${programs[@]}"; do
  b="$before/bench/bench_$p" a="$after/bench/bench_$p"
  [ -x "$b" ] && [ -x "$a" ] || { echo "compare.sh: bench_$p is missing in one of the builds" >&2; exit 2; }
  medians "$b" >"$work/b"
  medians "$a" >"$work/a"
  join <(sort "$work/b") <(sort "$work/a") |
    awk '{ printf "%-52s %10.4g %-3s %10.4g %-3s %7.2fx\n", $1, $2, $3, $4, $5, ($5 == $3 && $4 > 0) ? $2 / $4 : 0 }'
done
echo "(medians of $reps repetitions; ratio = before / after, above 1 is faster)"
