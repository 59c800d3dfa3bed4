#!/bin/sh
# Screenshots of the cross-promotion widget on the map, its confirmation window, the more-games panel and a
# house ad, with the demo catalogue of tools/crosspromo_demo served over HTTPS from 127.0.0.1 (a
# certificate made for the run).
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
# A certificate for 127.0.0.1 made for this run, and openssl's own HTTPS file server on a free port.
mkdir -p "$work/certs"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/certs/server.key" -out "$work/certs/server.crt" -days 1 \
    -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1
(cd "$root/tools/crosspromo_demo" && exec openssl s_server -accept 127.0.0.1:0 -cert "$work/certs/server.crt" \
    -key "$work/certs/server.key" -WWW >"$work/server.log" 2>&1) &
server=$!
port=""
for _ in $(seq 1 100); do
    port=$(sed -n 's/^ACCEPT 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/server.log" 2>/dev/null || true)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || { echo "the demo server did not start" >&2; exit 1; }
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
cp "$work/crosspromo.png" "$work/crosspromo_confirm.png" "$work/more_games.png" "$work/advert.png" "$out/"
echo "wrote crosspromo.png, crosspromo_confirm.png, more_games.png and advert.png in $out"
