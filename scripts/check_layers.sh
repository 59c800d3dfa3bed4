#!/usr/bin/env bash
# Checks the include graph of src/ against the layers: the engine and the platform never include the game,
# the scenes or the apps; a game folder includes only game folders below it or beside it, never above; and
# the game folders include each other without a cycle. Prints every offending include and exits 1.
#
# The game folders from the bottom up (folders on one line are beside each other):
#   core sound
#   board
#   progress
#   play
#   services store rewards
# Usage: scripts/check_layers.sh [SRC_DIR]   (default: the src/ next to this script)
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
[ -d "$src" ] || { echo "check_layers: no source folder $src" >&2; exit 2; }
cd "$src"

grep -rnoE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' . |
    sed -E 's|^\./||; s|#include "||; s|/$||' |
    awk -F: '
BEGIN {
    split("core:0 sound:0 board:1 progress:2 play:3 services:4 store:4 rewards:4", pairs, " ")
    for (i in pairs) { split(pairs[i], kv, ":"); rank[kv[1]] = kv[2] }
    lowest["engine"] = 1; lowest["platform"] = 1
    top["scenes"] = 1; top["app"] = 1
    bad = 0
}
{
    file = $1; line = $2; to = $3
    split(file, parts, "/"); from = parts[1]
    if (from == to) next
    where = file ":" line ": includes " to "/"
    if ((from in lowest) && ((to in rank) || (to in top))) { print where " (the " from " layer never includes the game)"; bad = 1; next }
    if ((from in rank) && (to in top)) { print where " (the game never includes the scenes or the apps)"; bad = 1; next }
    if (!(from in rank) || !(to in rank)) next
    if (rank[to] > rank[from]) { print where " (" to " is above " from ")"; bad = 1 }
    if (!((from, to) in edge)) { edge[from, to] = file ":" line; out[from] = out[from] " " to }
}
function visit(n,    list, k, i, m) {
    state[n] = 1; stack[++depth] = n
    k = split(out[n], list, " ")
    for (i = 1; i <= k; i++) {
        m = list[i]
        if (state[m] == 1) {
            path = m
            for (j = depth; j >= 1 && stack[j] != m; j--) path = stack[j] " -> " path
            print "include cycle: " m " -> " path " (first include " edge[n, m] ")"
            bad = 1
        } else if (state[m] == 0) visit(m)
    }
    depth--; state[n] = 2
}
END {
    for (n in rank) state[n] = 0
    for (n in rank) if (state[n] == 0) visit(n)
    if (bad) { print "check_layers: the include graph breaks the layers (see above)"; exit 1 }
    print "check_layers: the include graph keeps the layers"
}'
