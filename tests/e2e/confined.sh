#!/bin/sh
# SPDX-License-Identifier: MIT
# confined.sh FOLDER COMMAND...: runs the command where it can write files
# only inside FOLDER: in a mount namespace of its own every mount is made
# read-only and FOLDER alone is bound writable on top. Exits 77 when this
# machine cannot make such a namespace.
folder=$1
shift
[ -d "$folder" ] || exit 64
confine='
  folder=$1; shift
  mount --make-rprivate / || exit 77
  mount --bind "$folder" "$folder" || exit 77
  awk "{ print \$2 }" /proc/self/mounts | sort -u | while read -r field; do
    point=$(printf "%b" "$field")  # the table writes a blank as \040
    [ "$point" = "$folder" ] || mount -o remount,bind,ro "$point" 2>/dev/null
  done
  touch /.confined-probe 2>/dev/null && { rm -f /.confined-probe; exit 77; }
  exec "$@"
'
if [ "$(id -u)" = 0 ] && unshare --mount true 2>/dev/null; then
  exec unshare --mount sh -c "$confine" confine "$folder" "$@"
fi
if unshare --user --map-root-user --mount true 2>/dev/null; then
  exec unshare --user --map-root-user --mount sh -c "$confine" confine "$folder" "$@"
fi
exit 77
