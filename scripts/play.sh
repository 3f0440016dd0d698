#!/usr/bin/env bash
# Builds kenoplay and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target kenoplay
exec build/release/app/kenoplay "$@"
