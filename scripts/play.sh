#!/usr/bin/env bash
# Builds kenoplay and starts the game in a window. The game reads its prize
# table from the folder it starts in, so it starts in build/play with the
# example table.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKENO_TESTS=OFF -DKENO_BENCH=OFF >/dev/null
cmake --build build/release --target kenoplay
mkdir -p build/play
[ -f build/play/keno.win ] || cp resources/keno.win build/play/keno.win
cd build/play
exec ../release/app/kenoplay "$@"
