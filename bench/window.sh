#!/usr/bin/env bash
# Whole-process figures of the game's window under Xvfb (no GPU): the time until the window is mapped,
# CPU (% of one core) at rest on the level map and while aiming in level 1, resident memory and thread
# count in play, resident memory on the map at rest, and the first playable frame after the splash.
#
# "first map" / "first game": milliseconds from the end of the splash's fixed 3.2 s until the first frame
# of the scene it hands over to ("map" for a returning player, "game" — level 1 — for a new one) has been
# drawn and presented; input reaches that scene from then on. The game writes the figure to its log
# ("Start-up: first frame of ...", timed on its own clock from the start of the splash's first frame); a
# build that does not write it shows "-".
#
#   bench/window.sh [--runs N] [--seconds S] [--settle S] [--screen WxH] [--env NAME=VALUE]... [LABEL=]BINARY...
#
# The rest window starts `--settle` seconds after launch (default 16): the map's glow and hints pulse for
# a few seconds after it opens and then rest, and a map left alone is what "at rest" measures.
# Every binary is run N times (default 3), in turns, so that a noisy shared machine affects them alike;
# the medians are printed side by side. `--env` sets a variable for the runs of the binary that follows
# it (e.g. `--env LP_NUM_THREADS=1 lp1=build/release/src/app/pomelia`). Needs Xvfb, xauth, xdotool; with
# xev (x11-utils) the moment the window is mapped is seen as it happens instead of polled for.
set -euo pipefail

runs=3
seconds=10
settle=16
screen=1280x1024
declare -a labels=() bins=() envs=()
pending_env=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    --screen) screen="$2"; shift 2 ;;
    --env) pending_env="$pending_env $2"; shift 2 ;;
    *)
      if [[ "$1" == *=* ]]; then labels+=("${1%%=*}"); bins+=("${1#*=}"); else labels+=("$(basename "$1")"); bins+=("$1"); fi
      envs+=("$pending_env"); pending_env=""; shift ;;
  esac
done
if [ ${#bins[@]} -eq 0 ]; then
  here="$(cd "$(dirname "$0")/.." && pwd)"
  labels=(pomelia); bins=("$here/build/release/src/app/pomelia"); envs=("")
fi
for tool in Xvfb xauth xdotool; do
  command -v "$tool" >/dev/null || { echo "window.sh: $tool is missing (apt-get install xvfb xauth xdotool)"; exit 2; }
done

work="$(mktemp -d)"
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() { kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { date +%s%3N; }

# A returning player's data folder (level 1 won by the bot), so that a start goes to the level map.
returning="$work/returning"
make_returning() {
  local sim="$(dirname "$1")/pomelia-sim"
  [ -x "$sim" ] || { echo "window.sh: $sim is missing"; exit 2; }
  SDL_VIDEODRIVER=dummy "$sim" bot --level 1 --seed 1 --out "$work/bot.txt" >/dev/null 2>&1
  SDL_VIDEODRIVER=dummy "$sim" run --level 1 --seed 1 --input "$work/bot.txt" --now 2026-06-15T12:00:00 \
    --data-dir "$returning" >/dev/null 2>&1 || true
  [ -f "$returning/prefs.db" ] || { echo "window.sh: the returning player's data could not be made"; exit 2; }
}

# The game's own start-up figure for the first frame after the splash, from the log in data folder $1.
first_frame() {
  sed -n 's/.*Start-up: first frame of "[a-z]*" shown \(-\{0,1\}[0-9]*\) ms after.*/\1/p' "$1/pomelia.log" 2>/dev/null |
    head -1 | grep . || echo -
}

# One run: prints "mapped_ms rest_cpu aim_cpu rss_mb threads map_rss_mb first_map_ms first_game_ms".
# At rest: a returning player on the level map, no input. Aiming: a new player in level 1, its start panel
# tapped and its tip closed, the finger held down on the board and moved about; RSS and threads are read in play.
one_run() {
  local bin="$1" env="$2" data="$work/data.$RANDOM" rest="$work/rest.$RANDOM"
  local t0 pid wid t1 a b c d line
  cp -r "$returning" "$rest"
  env $env SDL_AUDIODRIVER=dummy "$bin" --data-dir "$rest" >/dev/null 2>&1 &
  pid=$!
  sleep "$settle"  # past the splash onto the map, and its glows and hints settled
  a=$(ticks "$pid"); sleep "$seconds"; b=$(ticks "$pid")
  local map_rss
  map_rss=$(awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local first_map
  first_map=$(first_frame "$rest")

  # The map is seen as it happens: xev reports the root window's MapNotify (the game's window is the only
  # one on this server). Without xev the window is looked for every 10 ms, which adds the time of the
  # looks (xdotool's own --sync waits half a second between them).
  local fifo="$work/xev.$RANDOM" xev_pid=""
  if command -v xev >/dev/null; then
    mkfifo "$fifo"
    xev -root -event substructure >"$fifo" 2>/dev/null &
    xev_pid=$!
    exec 3<"$fifo"
    sleep 0.3  # xev listening before the game starts
  fi
  t0=$(now_ms)
  env $env SDL_AUDIODRIVER=dummy "$bin" --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  if [ -n "$xev_pid" ]; then
    while IFS= read -r -t 20 line <&3; do
      case "$line" in MapNotify*) break ;; esac
    done
    t1=$(now_ms)
    kill "$xev_pid" 2>/dev/null || true
    wait "$xev_pid" 2>/dev/null || true
    exec 3<&-
  fi
  wid=""
  for _ in $(seq 2000); do
    wid=$(xdotool search --onlyvisible --name Pomelia 2>/dev/null | head -1) && [ -n "$wid" ] && break
    sleep 0.01
  done
  [ -n "$xev_pid" ] || t1=$(now_ms)
  sleep 5  # past the splash into level 1's start panel
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT / 2))" click 1
  sleep 3.5  # the tip comes up; its "Got it!" button is at two thirds of the height
  xdotool mousemove "$((X + WIDTH / 2))" "$((Y + HEIGHT * 2 / 3))" click 1
  sleep 1.5
  local cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
  xdotool mousemove "$cx" "$cy" mousedown 1
  c=$(ticks "$pid")
  local end=$(( $(now_ms) + seconds * 1000 )) i=0
  while [ "$(now_ms)" -lt "$end" ]; do
    i=$(( (i + 7) % 200 ))
    xdotool mousemove "$((cx - 100 + i))" "$((cy - 40 - i / 4))"
    sleep 0.016
  done
  d=$(ticks "$pid")
  local rss threads
  rss=$(awk '/VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")
  threads=$(awk '/Threads/ {print $2}' "/proc/$pid/status")
  xdotool mouseup 1
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local first_game
  first_game=$(first_frame "$data")
  awk -v m=$((t1 - t0)) -v r=$((b - a)) -v s=$((d - c)) -v hz="$hz" -v sec="$seconds" -v rss="$rss" -v th="$threads" \
    -v mrss="$map_rss" -v fm="$first_map" -v fg="$first_game" \
    'BEGIN {printf "%d %.1f %.1f %s %s %s %s %s\n", m, 100 * r / hz / sec, 100 * s / hz / sec, rss, th, mrss, fm, fg}'
}

median() {
  grep -v '^-$' | sort -n |
    awk '{v[NR] = $1} END {if (NR == 0) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

make_returning "${bins[-1]}"
for r in $(seq "$runs"); do
  for i in "${!bins[@]}"; do
    one_run "${bins[$i]}" "${envs[$i]}" >>"$work/result.$i"
  done
done

printf "%-14s %10s %11s %10s %11s %8s %11s %10s %11s\n" "" "mapped ms" "rest %core" "aim %core" "play RSS MB" \
  "threads" "map RSS MB" "first map" "first game"
for i in "${!bins[@]}"; do
  f="$work/result.$i"
  printf "%-14s %10s %11s %10s %11s %8s %11s %10s %11s\n" "${labels[$i]}" \
    "$(cut -d' ' -f1 "$f" | median)" "$(cut -d' ' -f2 "$f" | median)" "$(cut -d' ' -f3 "$f" | median)" \
    "$(cut -d' ' -f4 "$f" | median)" "$(cut -d' ' -f5 "$f" | median)" "$(cut -d' ' -f6 "$f" | median)" \
    "$(cut -d' ' -f7 "$f" | median)" "$(cut -d' ' -f8 "$f" | median)"
done
echo "(first map / first game: ms from the end of the splash's 3.2 s to the first presented frame of the map / level 1)"
echo "(medians of $runs runs; ${seconds} s windows at rest (from ${settle} s after launch) and aiming; Xvfb ${screen})"
