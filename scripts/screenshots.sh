#!/usr/bin/env bash
# Makes the README's screenshots with the headless game (pomelia-sim) into docs/: the level map after
# six levels won, a level while aiming, the win screen, and the same aim with the colour-blind symbols
# switched on in the settings menu. Every level is played by the bot and replayed from its script, so
# the pictures come out the same on every run.
#
#   scripts/screenshots.sh            (after cmake --build --preset release)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
sim="$root/build/release/src/app/pomelia-sim"
docs="$root/docs"
[ -x "$sim" ] || { echo "build pomelia-sim first (cmake --build --preset release)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
clock=2026-06-15T12:00:00

# A player who has won levels 1-6: each played by the bot and replayed into the player's data folder.
# Level 6's replay stays on the win screen until its stars are counted, then goes back to the map and
# closes the prize wheel that greets a returning player.
for level in 1 2 3 4 5 6; do
  "$sim" bot --level "$level" --seed 1 --out "$work/level$level.txt" >/dev/null 2>&1
  if [ "$level" -eq 6 ]; then
    cat >>"$work/level$level.txt" <<SCRIPT
wait 3
screenshot $docs/win.png
click MenuComplete/CloseMenu
until Map 10
wait 1
click FortuneWheel/CloseMenu
wait 1.5
screenshot $docs/map.png
SCRIPT
  fi
  "$sim" run --level "$level" --seed 1 --now "$clock" --data-dir "$work/player" \
    --input "$work/level$level.txt" >/dev/null
done

# Aiming in level 12: the finger held up and to the left, the aim line bouncing off the wall.
cat >"$work/aim.txt" <<'SCRIPT'
until Playing 60
wait 0.5
press -1.5 2.3
move -3.9 -0.6
wait 0.4
screenshot AIM
SCRIPT
sed "s|AIM|$docs/aim.png|" "$work/aim.txt" >"$work/aim-plain.txt"
"$sim" run --level 12 --seed 3 --now "$clock" --data-dir "$work/player" \
  --input "$work/aim-plain.txt" >/dev/null

# The same aim with the symbols switched on through the pause menu's settings.
{
  echo "until Playing 60"
  echo "click PlayMain/Pause"
  echo "wait 0.6"
  echo "click MenuPause/ShowSettings"
  echo "wait 0.6"
  echo "click MenuSettings/ColorSymbols"
  echo "click MenuSettings/CloseMenu"
  echo "wait 0.6"
  echo "click MenuPause/CloseMenu"
  echo "until Playing 10"
  sed -e 1d -e "s|AIM|$docs/symbols.png|" "$work/aim.txt"
} >"$work/aim-symbols.txt"
"$sim" run --level 12 --seed 3 --now "$clock" --data-dir "$work/symbols" \
  --input "$work/aim-symbols.txt" >/dev/null
echo "written: docs/map.png docs/aim.png docs/win.png docs/symbols.png"
