#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package built from the build tree as it is: its name and control
# fields, its files unpacked into a scratch root, the unpacked programs run
# there, the manual pages rendered without a warning, lintian where installed;
# and `cmake --install` honouring its prefix and DESTDIR.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -u
build=$1 source=$2 version=$3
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

# The package, into the scratch folder so that `make deb` output is left alone.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  fail "cpack"
  exit 1
fi
deb="$scratch/out/rudoro_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { fail "no package named $(basename "$deb")"; ls "$scratch/out"; exit 1; }

expect_eq "Section" "education" "$(dpkg-deb -f "$deb" Section)"
expect_eq "Version" "$version" "$(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libstdc++6; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ $(dpkg-deb -f "$deb" Description) == *"Учебная ЭВМ"* ]] || fail "no Russian description"

root="$scratch/root"
dpkg -x "$deb" "$root"
for file in usr/bin/rudoro usr/bin/rudoro-batch usr/share/doc/rudoro/copyright \
  usr/share/doc/rudoro/changelog.gz usr/share/applications/rudoro.desktop \
  usr/share/icons/hicolor/scalable/apps/rudoro.svg; do
  [ -f "$root/$file" ] || fail "missing $file"
done
for language in jmk avt pas; do
  for name in add countdn maximum fact forsum mistake; do
    [ -f "$root/usr/share/rudoro/examples/$name.$language" ] || fail "missing example $name.$language"
  done
done

# The unpacked programs: an installed example, the versions, an unknown argument.
# rudoro answers without a terminal: no TERM, standard input and output no tty.
expect_eq "fact.pas of 5" "120" \
  "$(echo 5 | "$root/usr/bin/rudoro-batch" run "$root/usr/share/rudoro/examples/fact.pas" --input -)"
expect_eq "rudoro-batch --version" "rudoro-batch $version" "$("$root/usr/bin/rudoro-batch" --version)"
expect_eq "rudoro --version" "rudoro $version" "$(env -u TERM "$root/usr/bin/rudoro" --version </dev/null)"
env -u TERM "$root/usr/bin/rudoro" --help </dev/null >"$scratch/help" 2>&1 || fail "rudoro --help"
grep -q "^Использование: rudoro" "$scratch/help" || fail "rudoro --help text"
if grep -q $'\e' "$scratch/help"; then fail "rudoro --help wrote terminal controls"; fi
"$root/usr/bin/rudoro" --colours </dev/null >/dev/null 2>"$scratch/usage"
expect_eq "rudoro --colours exit code" "64" "$?"
grep -q -- "--colours" "$scratch/usage" || fail "the error of use does not name the argument"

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
MANPATH="$root/usr/share/man" man -L ru rudoro 2>/dev/null | grep -q "/etc/rudoro/config.clr" ||
  fail "the Russian page does not tell where the lab's colour file goes"

if command -v lintian >/dev/null; then
  # Errors and warnings fail; the info tags accepted are listed with their
  # reasons in packaging/lintian-accepted.
  lintian --fail-on error,warning --suppress-tags-from-file "$source/packaging/lintian-accepted" \
    "$deb" >"$scratch/lintian" 2>&1 || { cat "$scratch/lintian"; fail "lintian"; }
else
  echo "lintian is not installed: the package was not checked by it"
fi

# `make install`: the prefix and DESTDIR as given.
DESTDIR="$scratch/dest" cmake --install "$build" --prefix /opt/rudoro >/dev/null ||
  fail "cmake --install"
for file in bin/rudoro bin/rudoro-batch share/man/man1/rudoro.1.gz share/man/ru/man1/rudoro.1.gz \
  share/doc/rudoro/README.md share/rudoro/examples/add.pas share/applications/rudoro.desktop; do
  [ -f "$scratch/dest/opt/rudoro/$file" ] || fail "make install: missing $file"
done

if [ "$failures" -eq 0 ]; then echo "package checked: $(basename "$deb")"; fi
exit $((failures > 0))
