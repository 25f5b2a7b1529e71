#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs every fuzz test for as long as wanted: scripts/fuzz.sh [SECONDS]
# (each target that long, default an hour; six at a time). It builds in
# build-fuzz/, where the inputs found collect in the corpus folders; a failing
# input is written beside the test's output as crash-* and named in it.
set -e
seconds=${1:-3600}
cd "$(dirname "$0")/.."
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUDORO_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build build-fuzz -j 6
cd build-fuzz && ctest -L fuzz -j 6 --output-on-failure
