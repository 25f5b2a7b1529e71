#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the layering of the sources against docs/ARCHITECTURE.md:
#  - every #include "folder/header.h" in src/<folder>/ names its own folder or
#    one the table "Layers" allows (a whole folder, or one header of it);
#  - every source file is named in a CMake source list, so none is left out
#    of the build unnoticed.
# Prints each offence and fails if there is one.
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
table=$root/docs/ARCHITECTURE.md
status=0

offence() {
  echo "$*"
  status=1
}

# The table rows look like: | `folder` | `core`, `platform/cp866.h` |
declare -A allowed
while IFS='|' read -r _ folder uses _; do
  folder=$(tr -d '` ' <<<"$folder")
  allowed[$folder]=" $(tr -d '`,' <<<"$uses") "
done < <(sed -n '/^## Layers/,/^## /p' "$table" | grep -E '^\| *`[a-z_]+` *\|')

for dir in "$root"/src/*/; do
  folder=$(basename "$dir")
  if [[ -z ${allowed[$folder]+set} ]]; then
    offence "src/$folder: not in the table of layers in docs/ARCHITECTURE.md"
    continue
  fi
  while IFS=: read -r file line include; do
    target=${include%%/*}
    [[ $target == "$folder" ]] && continue
    [[ ${allowed[$folder]} == *" $target "* || ${allowed[$folder]} == *" $include "* ]] && continue
    offence "${file#"$root"/}:$line: includes $include, which $folder may not use"
  done < <(grep -HnoE '^#include "[a-z_]+/[a-z_0-9]+\.h"' "$dir"*.h "$dir"*.cpp 2>/dev/null |
           sed -E 's/#include "(.*)"/\1/')
done

# A name counts as listed when it appears as a word in the CMakeLists.txt of
# its folder (tests/ and bench/ list their files in their own top file).
listed() {
  grep -qwF "$1" "$2"
}
for file in "$root"/src/*/*.cpp "$root"/src/*/*.h; do
  listed "$(basename "$file")" "$(dirname "$file")/CMakeLists.txt" ||
    offence "${file#"$root"/}: in no source list of its CMakeLists.txt"
done
# tests/CMakeLists.txt: the block rudoro_tests(<folder> ... SOURCES ...).
test_list() {
  awk -v f="$1" '$0 ~ "^rudoro_tests\\(" f "([ )]|$)" {p = 1} p {print} p && /\)$/ {p = 0}' \
    "$root/tests/CMakeLists.txt"
}
for file in "$root"/tests/*/*.cpp; do
  folder=$(basename "$(dirname "$file")")
  if [[ -f $root/tests/$folder/CMakeLists.txt ]]; then
    listed "$(basename "$file")" "$root/tests/$folder/CMakeLists.txt" && continue
  elif test_list "$folder" | grep -qwF "$(basename "$file")"; then
    continue
  elif grep -qE "^add_executable\([a-z_]+ $folder/$(basename "$file")\)" "$root/tests/CMakeLists.txt"; then
    continue  # a helper program the tests run
  fi
  offence "${file#"$root"/}: in no test source list"
done
for file in "$root"/bench/*_bench.cpp; do
  name=$(basename "$file" _bench.cpp)
  grep -qE "^rudoro_bench\($name[ )]" "$root/bench/CMakeLists.txt" ||
    offence "${file#"$root"/}: not built by bench/CMakeLists.txt"
done
exit $status
