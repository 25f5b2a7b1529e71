#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the page's build of the execution core's tests under node (argument:
# node). web/test/prepare.sh makes it with the page edition; without it the
# test is skipped (77).
set -u
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${RUDORO_WEB_BUILD:-$root/build-web}/tests/machine_page/test_machine_page.js"
if [ ! -f "$program" ]; then
  echo "SKIPPED: $program is not made (web/test/prepare.sh makes it)"
  exit 77
fi
exec "$1" "$program"
