#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every C++ source of the repository is formatted by .clang-format
# and names the files that are not (`clang-format -i FILE` formats one).
set -u
cd "${1:-$(dirname "$0")/..}" || exit 1
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
                       find src tests bench -name '*.cpp' -o -name '*.h')
report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1) && exit 0
grep -oE '^[^:]+\.(cpp|h):' <<<"$report" | sort -u | sed 's/:$//; s/^/not formatted: /'
exit 1
