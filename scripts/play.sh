#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. Arguments go to the game
# (for example --headless --frames 60). The content tools are built beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKMT_BUILD_TESTS=OFF -DKMT_BUILD_BENCH=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target kmatchthree kstool board_dump level_maker game_server
exec ./build/app/kmatchthree "$@"
