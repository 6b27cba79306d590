#!/usr/bin/env bash
# Builds the game in Release (into build/, as the play command does) and prints how often the greedy bot
# wins each shipped level over the seeds 1 to 10, then the rate of each episode. Arguments go to
# tools/levels/win_rates.py (levels, --seeds); by default every level. KMT_BUILD_DIR sets the build folder,
# KMT_JOBS the games played at once (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${KMT_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKMT_BUILD_TESTS=OFF -DKMT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --parallel "${KMT_JOBS:-$(nproc)}" --target kmatchthree
[ $# -gt 0 ] || set -- 1-120
exec python3 tools/levels/win_rates.py --app "$build_dir/app/kmatchthree" --jobs "${KMT_JOBS:-$(nproc)}" \
  --episodes "$@"
