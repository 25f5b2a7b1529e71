#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes sure the Debian packages that building and testing need are present.
# Installs the missing ones when run as root, otherwise names them and stops.
# The page edition's packages come second: where they cannot be had, the
# set-up says so and goes on, and the page tests skip. Last, the page tests'
# npm packages are installed from their lock file.
set -u
packages=(cmake make g++ libncurses-dev libgtest-dev libbenchmark-dev tmux clang libclang-rt-14-dev
          clang-format locales util-linux mount dpkg-dev file lintian groff man-db
          libtomlplusplus-dev nlohmann-json3-dev)
page_packages=(emscripten node-acorn python3 console-setup-linux librsvg2-bin chromium nodejs)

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

mapfile -t missing < <(missing_of "${packages[@]}")
install_packages "${missing[@]}" || exit 1

mapfile -t missing < <(missing_of "${page_packages[@]}")
# Some nodejs packages bring npm along; Debian's own has it apart.
command -v npm >/dev/null || missing+=(npm)
if ! install_packages "${missing[@]}"; then
  echo "The page edition cannot be built here: make web fails and its tests are skipped." >&2
  exit 0
fi
npm_packages
