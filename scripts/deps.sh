#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing need are present.
# Installs the missing ones when run as root, otherwise names them and stops.
set -u
packages=(cmake make g++ libncurses-dev libgtest-dev libbenchmark-dev tmux clang libclang-rt-14-dev
          clang-format locales util-linux mount libtomlplusplus-dev nlohmann-json3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" && exit 0
  echo "Installing the packages failed." >&2
fi
echo "Missing Debian packages: ${missing[*]}" >&2
echo "Install them with: sudo apt-get install ${missing[*]}" >&2
exit 1
