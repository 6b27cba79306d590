#!/bin/sh
# A bot's game is the same whether the level's interface is built around the board (a picture run,
# as a window shows it) or not (headless): the last line without its frame count must match.
# Usage: same-game-with-interface.sh GAME CONTENT_DIR DATA_DIR LEVEL SEED
set -eu
game=$1 content=$2 data=$3 level=$4 seed=$5
bare=$("$game" --level "$level" --bot greedy --seed "$seed" --content-dir "$content" --data-dir "$data/bare" 2>/dev/null | tail -n 1)
shown=$("$game" --level "$level" --bot greedy --seed "$seed" --size 360x640 --screenshot "$data/shown.png" \
    --content-dir "$content" --data-dir "$data/shown" 2>/dev/null | tail -n 1)
strip() { printf '%s\n' "$1" | sed 's/ frames=[0-9]*//'; }
echo "headless:  $bare"
echo "interface: $shown"
case $bare in level=*) ;; *) echo "the headless run printed no result"; exit 1 ;; esac
[ "$(strip "$bare")" = "$(strip "$shown")" ] || { echo "the two runs played different games"; exit 1; }
