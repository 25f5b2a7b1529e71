#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the page tests in headless Chromium on the page edition in build-web/site/,
# which web/test/prepare.sh makes beforehand (`make test` runs it). Exits 77
# (skipped), saying why, when emscripten, Chromium or node is missing, or
# when the page or the test packages have not been made.
set -u
root="$(cd "$(dirname "$0")/../.." && pwd)"
. "$root/web/test/page_tools.sh"
require_page_tools 77 "SKIPPED: the page tests need"
build="${RUDORO_WEB_BUILD:-$root/build-web}"
cd "$root/web/test" || exit 1
if [ ! -f "$build/site/index.html" ] || [ ! -d node_modules/puppeteer-core ]; then
  echo "SKIPPED: the page or the test packages are not made (web/test/prepare.sh makes them)"
  exit 77
fi
RUDORO_PAGE_DIR="$build/site" exec node --test ./*.test.mjs
