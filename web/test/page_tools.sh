# SPDX-License-Identifier: MIT
# Sourced by prepare.sh and run.sh: the tools the page tests need.
# require_page_tools STATUS TEXT ends the script with STATUS, printing TEXT
# and the tool, when the machine lacks one of them.
require_page_tools() {
  local tool
  for tool in emcc em++ emcmake python3 node npm "${CHROMIUM:-/usr/bin/chromium}"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$2 $tool (scripts/deps.sh installs it)"
      exit "$1"
    fi
  done
}
