#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page edition into build-web/ (its site in build-web/site/) and runs its tests in headless
# Chromium. Exits 77 (skipped) only when emscripten, Chromium or node is
# missing from the machine.
set -u
root="$(cd "$(dirname "$0")/../.." && pwd)"
for tool in emcc em++ emcmake python3 node npm "${CHROMIUM:-/usr/bin/chromium}"; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: the page tests need $tool (scripts/deps.sh installs it)"
    exit 77
  fi
done
export NODE_PATH=/usr/share/nodejs
build="${RUDORO_WEB_BUILD:-$root/build-web}"
cd "$root" || exit 1
if [ ! -f "$build/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release || exit 1
fi
cmake --build "$build" -j "${RUDORO_WEB_JOBS:-4}" || exit 1
cd "$root/web/test" || exit 1
if [ ! -d node_modules/puppeteer-core ]; then
  npm ci --no-audit --no-fund >/dev/null || exit 1
fi
RUDORO_PAGE_DIR="$build/site" exec node --test ./*.test.mjs
