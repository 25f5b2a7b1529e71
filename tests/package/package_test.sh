#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian packages as a build service makes them from debian/: the source
# (what a fresh checkout holds) copied into two scratch folders of different
# names and built in both by dpkg-buildpackage, the first with the unit tests
# of dh_auto_test and the source package, the second without the tests. Then:
#  - the two builds give the same .deb files, byte for byte;
#  - lintian --pedantic on the source and the binary packages: no error, no
#    warning; hardening-check on both programs;
#  - rudoro unpacked into a scratch root: its fields and files, the programs
#    run, --help in both languages, the manual pages render, their table of
#    colour roles is the program's, the sample colour file reads back as the
#    built-in colours, the request to grow in a pseudo-terminal;
#  - rudoro-web (where emscripten is installed): the site and its snippets;
#  - the package groups each make target installs;
#  - `cmake --install` of the build tree honouring its prefix and DESTDIR.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR VERSION COLOR_TABLE
set -u
build=$1 source=$2 version=$3 color_table=$4
for tool in dpkg-buildpackage dh lintian hardening-check man groff python3; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: the package test needs $tool"; exit 77; }
done
scratch=$(mktemp -d /tmp/rudoro-package-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
expect_eq() {  # what, expected, actual
  [ "$2" = "$3" ] || fail "$1: expected [$2], got [$3]"
}
export LC_ALL=C.UTF-8 MANWIDTH=80
arch=$(dpkg --print-architecture)

# The source as a checkout has it: the files git knows, changed or new, but
# no build folders.
copy_source() {  # destination
  mkdir -p "$1"
  if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
      xargs -0 cp --parents -t "$1")
  else
    tar -C "$source" --exclude=./build --exclude='./build-*' --exclude=./web/test/node_modules \
      -cf - . | tar -C "$1" -xf -
  fi
}

profile=
if ! command -v emcmake >/dev/null; then
  echo "emscripten is not installed: rudoro-web is not built (profile pkg.rudoro.noweb)"
  profile=-Ppkg.rudoro.noweb
fi
copy_source "$scratch/first/rudoro"
copy_source "$scratch/second/rudoro-$version"
(cd "$scratch/first/rudoro" && dpkg-buildpackage -us -uc -j3 $profile \
  >"$scratch/first.log" 2>&1) &
first=$!
(cd "$scratch/second/rudoro-$version" && DEB_BUILD_OPTIONS=nocheck \
  dpkg-buildpackage -b -us -uc -j3 $profile >"$scratch/second.log" 2>&1) &
second=$!
for run in first second; do
  if [ "$run" = first ]; then wait $first; else wait $second; fi || {
    tail -60 "$scratch/$run.log"
    fail "dpkg-buildpackage, $run build"
    exit 1
  }
done
grep -q "tests passed" "$scratch/first.log" || fail "dh_auto_test ran no unit tests"

# Reproducible: the same packages from both builds.
debs=("$scratch"/first/*.deb)
for deb in "${debs[@]}"; do
  other="$scratch/second/$(basename "$deb")"
  [ -f "$other" ] || { fail "the second build made no $(basename "$deb")"; continue; }
  cmp -s "$deb" "$other" || fail "$(basename "$deb") differs between two builds"
done
expect_eq "packages of the second build" "${#debs[@]}" "$(ls "$scratch"/second/*.deb | wc -l)"

deb="$scratch/first/rudoro_${version}_${arch}.deb"
web_deb="$scratch/first/rudoro-web_${version}_all.deb"
[ -f "$deb" ] || { fail "no package named $(basename "$deb")"; ls "$scratch/first"; exit 1; }

# lintian on the source and binary packages of the first build; info tags
# are overridden in debian/*lintian-overrides with their reasons.
lintian --pedantic --fail-on error,warning "$scratch/first/rudoro_${version}_${arch}.changes" \
  >"$scratch/lintian" 2>&1 || { cat "$scratch/lintian"; fail "lintian"; }

expect_eq "Section" "education" "$(dpkg-deb -f "$deb" Section)"
expect_eq "Version" "$version" "$(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libstdc++6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ $(dpkg-deb -f "$deb" Description) == *"Учебная ЭВМ"* ]] || fail "no Russian description"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/rudoro usr/bin/rudoro-batch usr/share/doc/rudoro/copyright \
  usr/share/doc/rudoro/changelog.gz usr/share/doc/rudoro/README.md.gz \
  usr/share/doc/rudoro/examples/config.clr usr/share/applications/rudoro.desktop \
  usr/share/icons/hicolor/scalable/apps/rudoro.svg; do
  [ -f "$root/$file" ] || fail "missing $file"
done
for language in jmk avt pas; do
  for name in add countdn maximum fact forsum mistake; do
    [ -f "$root/usr/share/rudoro/examples/$name.$language" ] || fail "missing example $name.$language"
  done
done
grep -q "^License: Expat" "$root/usr/share/doc/rudoro/copyright" || fail "copyright: no Expat licence"
if grep -qi "all rights are reserved" "$root/usr/share/doc/rudoro/copyright"; then
  fail "copyright still reserves all rights"
fi

# Hardened, and the C++ runtime shared. Control flow protection is built in
# (-fcf-protection) but cannot show: the C library's start files of Debian 12
# lack its property note, so the linker drops it from every program there
# (/usr/bin/ls included); hardening-check is told to let that pass.
for program in rudoro rudoro-batch; do
  hardening-check --nocfprotection "$root/usr/bin/$program" >"$scratch/hardening" 2>&1 ||
    { cat "$scratch/hardening"; fail "hardening-check $program"; }
  readelf -d "$root/usr/bin/$program" | grep -q 'NEEDED.*libstdc++' ||
    fail "$program does not use the shared C++ runtime"
done

# The unpacked programs: an installed example, the versions, the help and an
# unknown argument in both languages. rudoro answers without a terminal.
expect_eq "fact.pas of 5" "120" \
  "$(echo 5 | "$root/usr/bin/rudoro-batch" run "$root/usr/share/rudoro/examples/fact.pas" --input -)"
expect_eq "countdn.pas of 0" "0" \
  "$(echo 0 | "$root/usr/bin/rudoro-batch" run "$root/usr/share/rudoro/examples/countdn.pas" --input -)"
expect_eq "rudoro-batch --version" "rudoro-batch $version" "$("$root/usr/bin/rudoro-batch" --version)"
expect_eq "rudoro --version" "rudoro $version" "$(env -u TERM "$root/usr/bin/rudoro" --version </dev/null)"
in_russian() { env -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 "$@"; }
in_english() { env -u LC_ALL -u LC_MESSAGES LANG=C "$@"; }
expect_eq "rudoro --help under LANG=C" "Usage: rudoro [--help | --version]" \
  "$(in_english env -u TERM "$root/usr/bin/rudoro" --help </dev/null | head -1)"
expect_eq "rudoro --help under LANG=ru_RU.UTF-8" "Использование: rudoro [--help | --version]" \
  "$(in_russian env -u TERM "$root/usr/bin/rudoro" --help </dev/null | head -1)"
if env -u TERM "$root/usr/bin/rudoro" --help </dev/null | grep -q $'\e'; then
  fail "rudoro --help wrote terminal controls"
fi
in_english "$root/usr/bin/rudoro" --colours </dev/null >/dev/null 2>"$scratch/usage"
expect_eq "rudoro --colours exit code" "64" "$?"
expect_eq "the error of use in English" "rudoro: unknown argument --colours" "$(head -1 "$scratch/usage")"
expect_eq "a start-up error in Russian" "rudoro нужно запускать в терминале." \
  "$(in_russian "$root/usr/bin/rudoro" </dev/null 2>&1 >/dev/null)"

# The manual pages, English and Russian, render without a warning.
for page in "$root"/usr/share/man/man1/rudoro.1.gz "$root"/usr/share/man/man1/rudoro-batch.1.gz \
  "$root"/usr/share/man/ru/man1/rudoro.1.gz "$root"/usr/share/man/ru/man1/rudoro-batch.1.gz; do
  [ -f "$page" ] || { fail "missing $page"; continue; }
  warnings=$(zcat "$page" | groff -K utf8 -T utf8 -man -ww -z 2>&1)
  [ -z "$warnings" ] || fail "groff on $page: $warnings"
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $page: $warnings"
  man -l "$page" 2>/dev/null | grep -q "rudoro" || fail "man -l $page shows nothing"
done
# Found by name as `man rudoro` and `man -L ru rudoro` find them once installed.
expect_eq "man rudoro" "NAME" "$(MANPATH="$root/usr/share/man" man rudoro 2>&1 | sed -n 3p)"
expect_eq "man -L ru rudoro" "ИМЯ" "$(MANPATH="$root/usr/share/man" man -L ru rudoro 2>&1 | sed -n 3p)"
for page in "$root"/usr/share/man/man1/rudoro.1.gz "$root"/usr/share/man/ru/man1/rudoro.1.gz; do
  man -l "$page" 2>/dev/null >"$scratch/page"
  # The table of roles as the page shows it: place, role, built-in colour.
  awk '$1 ~ /^[0-9]+$/ && $2 ~ /^[A-Z][A-Za-z]+$/ && $3 ~ /^[0-9]+$/ {print $1, $2, $3}' \
    "$scratch/page" >"$scratch/roles"
  "$color_table" >"$scratch/table"
  cmp -s "$scratch/roles" "$scratch/table" ||
    { diff "$scratch/table" "$scratch/roles"; fail "the roles in $page are not the program's"; }
  grep -q "/usr/share/doc/rudoro/examples/config.clr" "$scratch/page" ||
    fail "$page does not name the sample colour file"
  grep -q "/etc/rudoro/" "$scratch/page" || fail "$page does not tell where the lab's colour file goes"
done
man -l "$root/usr/share/man/man1/rudoro-batch.1.gz" 2>/dev/null | tr -s ' \n' ' ' |
  grep -qE "grade ends with [^.]* 74 when the report " ||
  fail "rudoro-batch(1) does not give grade's exit code 74"

# The sample colour file, read by the program's own reader: the built-in colours.
"$color_table" "$root/usr/share/doc/rudoro/examples/config.clr" >"$scratch/sample"
cmp -s "$scratch/sample" "$scratch/table" ||
  { diff "$scratch/table" "$scratch/sample"; fail "the sample colour file is not the built-in colours"; }

# The installed program asks a terminal of 80 x 24 to grow, one of 80 x 25 not.
python3 "$source/tests/e2e/grow_request_test.py" "$root/usr/bin/rudoro" || fail "the grow request"

# The page's package: the site and the web server snippets.
if [ -z "$profile" ]; then
  web_root="$scratch/web"
  dpkg-deb -x "$web_deb" "$web_root" || fail "no package rudoro-web"
  expect_eq "rudoro-web Architecture" "all" "$(dpkg-deb -f "$web_deb" Architecture)"
  for file in index.html page.js page.css rudoro.js; do
    [ -s "$web_root/usr/share/rudoro/web/$file" ] || fail "rudoro-web: missing $file"
  done
  for snippet in nginx.conf apache.conf; do
    grep -q "/usr/share/rudoro/web" "$web_root/usr/share/doc/rudoro-web/$snippet" ||
      fail "rudoro-web: no $snippet for the site"
  done
fi

# The package groups of each make target, as `make -n` shows the set-up, and
# the Build-Depends among the groups of `make deb`.
groups_of() {  # target
  make -C "$source" -n --no-print-directory "$1" 2>/dev/null |
    sed -n 's|^\./scripts/deps\.sh ||p' | head -1
}
expect_eq "make run installs" "build" "$(groups_of run)"
expect_eq "make install installs" "build" "$(groups_of install)"
expect_eq "make deb installs" "build package" "$(groups_of deb)"
expect_eq "make web installs" "build page" "$(groups_of web)"
expect_eq "make test installs" "build test package page page-test" "$(groups_of test)"
packages_of() { "$source/scripts/deps.sh" --dry-run "$@" | sed -n 's/^  //p'; }
for tool in clang emscripten chromium nodejs npm tmux lintian; do
  if packages_of build | grep -qw "$tool"; then fail "building the programs installs $tool"; fi
done
build_depends() {  # field
  sed -n "/^$1:/,/^[A-Z][-A-Za-z]*:/p" "$source/debian/control" | sed "s/^$1://" |
    grep -v '^[A-Z][-A-Za-z]*:' | tr ',' '\n' | sed 's/[(<].*//; s/ //g' | grep -v '^$'
}
for package in $(build_depends Build-Depends); do
  [ "$package" = debhelper-compat ] && package=debhelper
  packages_of build package | grep -qx "$package" || fail "Build-Depends $package in no group of make deb"
done
for package in $(build_depends Build-Depends-Indep); do
  packages_of page | grep -qx "$package" || fail "Build-Depends-Indep $package not in the page group"
done

# `make install`: the prefix and DESTDIR as given.
DESTDIR="$scratch/dest" cmake --install "$build" --prefix /opt/rudoro >/dev/null ||
  fail "cmake --install"
for file in bin/rudoro bin/rudoro-batch share/man/man1/rudoro.1.gz share/man/ru/man1/rudoro.1.gz \
  share/doc/rudoro/README.md share/doc/rudoro/copyright share/doc/rudoro/examples/config.clr \
  share/rudoro/examples/add.pas share/applications/rudoro.desktop; do
  [ -f "$scratch/dest/opt/rudoro/$file" ] || fail "make install: missing $file"
done

if [ "$failures" -eq 0 ]; then echo "packages checked: $(cd "$scratch/first" && echo *.deb)"; fi
exit $((failures > 0))
