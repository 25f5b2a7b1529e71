#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes what the page tests run on, before ctest runs them: the page edition
# in build-web/ and the test packages npm installs from package-lock.json.
# Says so and does nothing where emscripten, Chromium or node is missing (the
# page tests then skip).
set -u
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/web/test/page_tools.sh"
require_page_tools 0 "page tests not prepared, missing:"
export NODE_PATH=/usr/share/nodejs
build="${RUDORO_WEB_BUILD:-$root/build-web}"
cd "$root" || exit 1
if [ ! -f "$build/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
fi
cmake --build "$build" -j "${RUDORO_WEB_JOBS:-4}" || exit 1
# The page's build of the execution core under test, where GoogleTest's sources are.
if cmake --build "$build" --target help | grep -q test_machine_page; then
  cmake --build "$build" -j "${RUDORO_WEB_JOBS:-4}" --target test_machine_page || exit 1
fi
cd "$root/web/test" || exit 1
if [ ! -d node_modules/puppeteer-core ]; then
  npm ci --no-audit --no-fund >/dev/null || exit 1
fi
