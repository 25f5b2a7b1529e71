#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes sure the Debian packages of the groups named are present:
#   build      building the two programs (make run, make install; the
#              Build-Depends of debian/control)
#   test       the tests and benchmarks (make test)
#   package    building and checking the Debian packages (make deb)
#   page       building the page edition (make web)
#   page-test  the page tests in headless Chromium, with the npm packages of
#              web/test/package-lock.json
# Installs the missing ones when run as root, otherwise names them and stops.
# The page groups may fail: where their packages cannot be had, the set-up
# says so and goes on, and the page tests skip.
# Usage: deps.sh [--dry-run] GROUP...   (--dry-run lists the packages of the
# groups, one a line after the group's name, and installs nothing)
set -u

packages_of() {
  case $1 in
    build) printf '%s\n' \
      cmake \
      g++ \
      libcli11-dev \
      libncurses-dev \
      libtomlplusplus-dev \
      libxlsxwriter-dev \
      make \
      nlohmann-json3-dev \
      pkgconf ;;
    test) printf '%s\n' \
      clang \
      clang-format \
      libbenchmark-dev \
      libclang-rt-14-dev \
      libgtest-dev \
      locales \
      mount \
      python3 \
      python3-openpyxl \
      tmux \
      util-linux ;;
    package) printf '%s\n' \
      debhelper \
      devscripts \
      dpkg-dev \
      fakeroot \
      groff \
      libgtest-dev \
      lintian \
      man-db ;;
    page) printf '%s\n' \
      console-setup-linux \
      emscripten \
      librsvg2-bin \
      node-acorn \
      python3 ;;
    page-test) printf '%s\n' \
      chromium \
      nodejs ;;
    *) return 1 ;;
  esac
}

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

# Installs the packages named (none: nothing to do); fails when they are still missing.
install_packages() {
  [ $# -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    echo "Installing: $*"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" && return 0
    echo "Installing the packages failed." >&2
  fi
  echo "Missing Debian packages: $*" >&2
  echo "Install them with: sudo apt-get install $*" >&2
  return 1
}

# puppeteer-core for the page tests, as web/test/package-lock.json pins it.
npm_packages() {
  local dir
  dir="$(dirname "$0")/../web/test"
  [ -f "$dir/node_modules/.package-lock.json" ] &&
    [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return 0
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || {
    echo "Installing the npm packages of web/test failed." >&2
    return 1
  }
}

dry_run=false
if [ "${1:-}" = --dry-run ]; then
  dry_run=true
  shift
fi
[ $# -gt 0 ] || { echo "Usage: $0 [--dry-run] build|test|package|page|page-test..." >&2; exit 64; }
for group in "$@"; do
  packages_of "$group" >/dev/null || { echo "$0: unknown group $group" >&2; exit 64; }
done

if $dry_run; then
  for group in "$@"; do
    echo "$group:"
    packages_of "$group" | sed 's/^/  /'
    [ "$group" = page-test ] && echo "  npm (web/test/package-lock.json)"
  done
  exit 0
fi

for group in "$@"; do
  mapfile -t wanted < <(packages_of "$group")
  mapfile -t missing < <(missing_of "${wanted[@]}")
  # Some nodejs packages bring npm along; Debian's own has it apart.
  [ "$group" = page-test ] && ! command -v npm >/dev/null && missing+=(npm)
  if install_packages "${missing[@]}"; then
    [ "$group" = page-test ] && npm_packages
  elif [ "$group" = page ] || [ "$group" = page-test ]; then
    echo "The page edition cannot be built or tested here: make web fails and its tests are skipped." >&2
  else
    exit 1
  fi
done
exit 0
