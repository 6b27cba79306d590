#!/usr/bin/env bash
# Plays every shipped level with the greedy bot in the general and in the fast simulation for the seeds
# 1 to 10 (KMT_SEEDS sets the last seed) and compares the last lines without their frame counts: the
# result, moves, score, stars and the hash that folds the board after every turn. Prints each game whose
# two simulations part, then the count that agree; fails when any part.
# Usage: scripts/both-simulations.sh [GAME_BINARY]   (default build/app/kmatchthree; KMT_JOBS runs at once)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/app/kmatchthree}
if [ ! -x "$game" ]; then
    echo "no game binary at $game: build the kmatchthree target first" >&2
    exit 2
fi
seeds=${KMT_SEEDS:-10}
jobs=${KMT_JOBS:-4}
levels=$(grep -o '"id":"[^"]*"' content/LevelScriptOrdered/LevelsPreview.ks | cut -d'"' -f4)
if [ -z "$levels" ]; then
    echo "no shipped levels found in content/LevelScriptOrdered/LevelsPreview.ks" >&2
    exit 2
fi

compare() {
    local game=$1 level=$2 seed=$3 general fast
    general=$(ASAN_OPTIONS=detect_leaks=0 "$game" --level "$level" --bot greedy --seed "$seed" 2>/dev/null | tail -n 1 |
        sed 's/ frames=[0-9]*//')
    fast=$(ASAN_OPTIONS=detect_leaks=0 "$game" --level "$level" --bot greedy --seed "$seed" --fast 2>/dev/null |
        tail -n 1 | sed 's/ frames=[0-9]*//')
    if [ -n "$general" ] && [ "$general" == "$fast" ]; then
        echo "same $level $seed"
    else
        echo "parts $level $seed: general \"$general\", fast \"$fast\""
    fi
}
export -f compare

results=$(for level in $levels; do
    for seed in $(seq 1 "$seeds"); do echo "$game $level $seed"; done
done | xargs -P "$jobs" -n 3 bash -c 'compare "$@"' _)
parted=$(grep '^parts' <<<"$results" | sort -t' ' -k2,2n -k3,3n || true)
agreed=$(grep -c '^same' <<<"$results" || true)
total=$(wc -l <<<"$results")
[ -n "$parted" ] && echo "$parted"
echo "$agreed of $total games end alike in both simulations"
[ "$agreed" == "$total" ]
