#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing need are present.
# Installs the missing ones when run as root, otherwise names them and stops.
# Then installs the page tests' npm packages from their lock file.
set -u
packages=(cmake make g++ libncurses-dev libgtest-dev libbenchmark-dev tmux clang libclang-rt-14-dev
          clang-format locales util-linux mount dpkg-dev file lintian groff man-db
          emscripten node-acorn python3 console-setup-linux chromium nodejs
          libtomlplusplus-dev nlohmann-json3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Some nodejs packages bring npm along; Debian's own has it apart.
command -v npm >/dev/null || missing+=(npm)

# puppeteer-core for the page tests, as web/test/package-lock.json pins it.
npm_packages() {
  local dir
  dir="$(dirname "$0")/../web/test"
  [ -f "$dir/node_modules/.package-lock.json" ] && [ "$dir/node_modules/.package-lock.json" -nt "$dir/package-lock.json" ] && return 0
  (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error >/dev/null) || {
    echo "Installing the npm packages of web/test failed." >&2
    return 1
  }
}

if [ ${#missing[@]} -eq 0 ]; then
  npm_packages
  exit
fi
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "Installing: ${missing[*]}"
  if apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; then
    npm_packages
    exit
  fi
  echo "Installing the packages failed." >&2
fi
echo "Missing Debian packages: ${missing[*]}" >&2
echo "Install them with: sudo apt-get install ${missing[*]}" >&2
exit 1
