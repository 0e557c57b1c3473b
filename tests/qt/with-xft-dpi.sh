#!/bin/sh
# Runs a program on the current X display after giving the display an Xft.dpi, as a
# desktop's scaling setting does: with-xft-dpi.sh DPI PROGRAM [ARGUMENTS...]
set -e
dpi=$1
shift
echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
exec "$@"
