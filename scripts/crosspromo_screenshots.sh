#!/bin/sh
# Screenshots of the cross-promotion widget on the map, its confirmation window and a house ad, with the demo
# catalogue of tools/crosspromo_demo served over HTTPS from 127.0.0.1 (a certificate made for the run).
#   scripts/crosspromo_screenshots.sh [BUILD_DIR] [OUT_DIR]     (defaults: build/release, docs)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
out=${2:-$root/docs}
sim=$build/src/app/pomelia-sim
work=$(mktemp -d)
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
python3 "$root/tools/crosspromo_demo/serve.py" "$work/certs" "$work/port" &
server=$!
for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || { echo "the demo server did not start" >&2; exit 1; }
port=$(cat "$work/port")
cat > "$work/config.json" <<JSON
{"catalogueUrl": "https://127.0.0.1:$port/games.json", "iconsUrl": "https://127.0.0.1:$port/icons/",
 "caFile": "$work/certs/server.crt", "httpTimeoutSeconds": 5, "adsReady": true}
JSON
sed "s#OUT/#$work/#g" "$root/tools/crosspromo_demo/shots.txt" > "$work/script.txt"
mkdir -p "$work/data"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$sim" run --level 1 --data-dir "$work/data" --config "$work/config.json" \
    --input "$work/script.txt" --max-seconds 120
# The advert: a level of one move, its continue offer's video.
sed "s#OUT/#$work/#g" "$root/tools/crosspromo_demo/advert.txt" > "$work/advert.txt"
mkdir -p "$work/data2"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$sim" run --level-file "$root/tools/crosspromo_demo/one_move_level.txt" \
    --data-dir "$work/data2" --config "$work/config.json" --input "$work/advert.txt" --max-seconds 120
mkdir -p "$out"
cp "$work/crosspromo.png" "$work/crosspromo_confirm.png" "$work/advert.png" "$out/"
echo "wrote crosspromo.png, crosspromo_confirm.png and advert.png in $out"
