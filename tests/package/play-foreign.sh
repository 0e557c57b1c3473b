#!/usr/bin/env bash
# Plays the program of a package built for another architecture, unpacked into a folder of
# its own and started by qemu's user mode on a virtual X display; it finds its libraries
# where dpkg keeps those of that architecture, so nothing is installed.
# Usage: play-foreign.sh DEB QEMU XVFB-RUN TEST-PROGRAM
set -euo pipefail
deb=$1 qemu=$2 xvfb_run=$3 test_program=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
BRUSKO_FOREIGN_PROGRAM="$qemu $root/usr/games/brusko" QT_QPA_PLATFORM=xcb \
  "$xvfb_run" -a -s "-screen 0 1024x768x24" "$test_program"
