#!/usr/bin/env bash
# Checks the layer rules first, then builds and runs every test: short fuzz
# runs of the prize and number file readers, the tests under AddressSanitizer
# (with leak checks) and UndefinedBehaviorSanitizer, then the tests of a normal
# build.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== layer rules"
bash scripts/check_layers.sh
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== fuzzing the prize and number file readers"
# Inputs up to 128 KB, so the seeds longer than the readers' 64 KB chunk are
# read whole.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKENO_FUZZ=ON -DKENO_BENCH=OFF -DKENO_TESTS=OFF -DKENO_WERROR=ON >/dev/null
cmake --build build/fuzz --target prize_file_fuzz player_file_fuzz winning_file_fuzz
mkdir -p build/fuzz/corpus build/fuzz/player_corpus build/fuzz/winning_corpus
build/fuzz/tests/prize_file_fuzz -max_total_time=30 -max_len=131072 build/fuzz/corpus tests/fuzz/seeds 2>&1 | tail -n 3
build/fuzz/tests/player_file_fuzz -max_total_time=20 -max_len=131072 build/fuzz/player_corpus tests/fuzz/player_seeds 2>&1 | tail -n 3
build/fuzz/tests/winning_file_fuzz -max_total_time=20 -max_len=131072 build/fuzz/winning_corpus tests/fuzz/winning_seeds 2>&1 | tail -n 3

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKENO_SANITIZE=ON -DKENO_BENCH=OFF -DKENO_WERROR=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== tests"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKENO_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"
