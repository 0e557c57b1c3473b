#!/usr/bin/env bash
# Builds everything a release ships a second time, in another folder, later, under another
# time zone, locale and umask, and checks that the files come out byte for byte the same:
# the .debs, amd64 and arm64, against those check-deb.sh left in WORK-DIR/a and
# WORK-DIR/a/arm64, the two Windows .exe (64-bit and 32-bit) against a first build of their
# own (when the mingw-w64 cross compilers are there), and every file of the browser page
# with its archive against a first build of their own (when emscripten and esbuild are
# there).
# Usage: check-reproducible.sh SOURCE-DIR WORK-DIR VERSION WINDOWS(0|1) WEB(0|1)
set -euo pipefail
source_dir=$1 work=$2 version=$3 windows=$4 web=${5:-0}
trap 'echo "check-reproducible: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
source "$(dirname "$0")/package-steps.sh"

failures=0
same() {
  if cmp "$1" "$2"; then
    echo "same: $(basename "$1") ($(stat -c %s "$1") bytes)"
  else
    echo "FAIL: $1 and $2 differ" >&2
    failures=$((failures + 1))
  fi
}

first=$work/a
second=$work/b/another/folder
rm -rf "$work/b" "$work/windows-a" "$work/windows-b" "$work/web-a" "$work/web-b"
firsts=("$first"/*_"$version"_*.deb)
if [ ! -f "${firsts[0]}" ]; then
  echo "check-reproducible: no packages in $first; the debian_package test makes them" >&2
  exit 1
fi
(
  umask 0002
  export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8
  build_packages "$source_dir" "$second/brusko-$version"
  build_arm64_packages "$source_dir" "$second/arm64/brusko-$version"
)
for deb in "${firsts[@]}"; do
  same "$deb" "$second/$(basename "$deb")"
done
arm64_debs=("$first"/arm64/*_"$version"_arm64.deb)
if [ ! -f "${arm64_debs[0]}" ]; then
  echo "FAIL: no arm64 packages in $first/arm64" >&2
  failures=$((failures + 1))
fi
for deb in "${arm64_debs[@]}"; do
  [ -f "$deb" ] && same "$deb" "$second/arm64/$(basename "$deb")"
done

if [ "$windows" = 1 ]; then
  build_windows "$source_dir" "$work/windows-a/brusko"
  (
    umask 0002
    export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8
    build_windows "$source_dir" "$work/windows-b/another/folder/brusko"
  )
  for exe in brusko.exe brusko-32bit.exe; do
    same "$work/windows-a/brusko/dist/$exe" "$work/windows-b/another/folder/brusko/dist/$exe"
  done
fi

if [ "$web" = 1 ]; then
  build_web "$source_dir" "$work/web-a/brusko"
  (
    umask 0002
    export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 LANG=C.UTF-8
    build_web "$source_dir" "$work/web-b/another/folder/brusko"
  )
  first_page=$work/web-a/brusko/dist
  second_page=$work/web-b/another/folder/brusko/dist
  # The same files in both, none missing from either.
  if ! diff <(cd "$first_page/web" && ls) <(cd "$second_page/web" && ls) >&2; then
    echo "FAIL: the two builds of the page hold different files" >&2
    failures=$((failures + 1))
  fi
  for file in "$first_page"/web/* "$first_page/brusko-web.tar.gz"; do
    same "$file" "$second_page/${file#"$first_page"/}"
  done
fi

if [ "$failures" -ne 0 ]; then
  echo "check-reproducible: $failures file(s) differ between two builds" >&2
  exit 1
fi
