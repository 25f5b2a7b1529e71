#!/bin/sh
# SPDX-License-Identifier: MIT
# Random keys through the real program for as long as wanted, under the
# address and undefined-behaviour sanitizers:
#   scripts/random_keys.sh [KEYS [SEED]]     (default a million keys, a new seed)
# It builds in build-keys/ and runs the random-key end-to-end test there; a
# failure prints the seed, the burst, the sanitizers' report and the screen.
set -e
keys=${1:-1000000}
seed=${2:-$(date +%s)}
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B build-keys -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-keys -j 6 --target rudoro test_e2e
echo "random keys: $keys, seed $seed"
# The reports go into the program's scratch folder, the only place it may write.
ASAN_OPTIONS=detect_leaks=0:log_path=asan UBSAN_OPTIONS=print_stacktrace=1:log_path=ubsan \
  RUDORO_RANDOM_KEYS="$keys" RUDORO_RANDOM_SEED="$seed" \
  build-keys/tests/test_e2e --gtest_filter='RandomKeysEndToEnd.*'
