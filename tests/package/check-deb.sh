#!/usr/bin/env bash
# Builds the source and binary packages as a distribution would, with dpkg-buildpackage in
# a clean export of the sources, the amd64 ones and the arm64 ones cross-built, and checks
# each: lintian --pedantic on the .changes (the .dsc and the .deb with it), then the unpacked
# package with desktop-file-validate, appstreamcli, and readelf for what lintian only
# mentions (bind-now, RUNPATH), and the version every file names. Leaves the packages in
# WORK-DIR/a and WORK-DIR/a/arm64 for the reproducibility check and the arm64 play test.
# Usage: check-deb.sh SOURCE-DIR WORK-DIR VERSION
set -euo pipefail
source_dir=$1 work=$2 version=$3
trap 'echo "check-deb: failed at line $LINENO: $BASH_COMMAND" >&2' ERR
source "$(dirname "$0")/package-steps.sh"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work/a" "$work/root" "$work/root-arm64"
mkdir -p "$work"
build_packages "$source_dir" "$work/a/brusko-$version"
build_arm64_packages "$source_dir" "$work/a/arm64/brusko-$version"

# check_package FOLDER ARCHITECTURE ROOT: the package of that architecture the build left in
# FOLDER, unpacked into ROOT.
check_package() {
  local folder=$1 architecture=$2 root=$3
  local deb=$folder/brusko_${version}_$architecture.deb
  [ -f "$deb" ] || { fail "no $(basename "$deb")"; return; }
  echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

  # Every tag counts, the pedantic and informational ones too.
  if ! lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    "$folder/brusko_${version}_$architecture.changes"; then
    fail "lintian reports tags on the $architecture package"
  fi

  dpkg-deb -x "$deb" "$root"
  [ "$(dpkg-deb --field "$deb" Architecture)" = "$architecture" ] ||
    fail "the package's architecture is $(dpkg-deb --field "$deb" Architecture), not $architecture"
  program=/usr/games/brusko
  entries=("$root"/usr/share/applications/*.desktop)
  metainfos=("$root"/usr/share/metainfo/*.metainfo.xml)

  [ "$(dpkg-deb --field "$deb" Version)" = "$version" ] ||
    fail "the package's version is $(dpkg-deb --field "$deb" Version), not $version"
  # The libraries come from dh_shlibdeps (Qt's own library holds the X11 platform plugin);
  # the rest is what the windows look for by name: the faces of the labels and message boxes.
  depends=$(dpkg-deb --field "$deb" Depends)
  for needed in libqt6widgets6 fonts-wine fonts-liberation; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
  done

  # desktop-file-validate fails only on errors; its warnings and hints count here too.
  if [ ! -f "${entries[0]}" ] || [ ${#entries[@]} -ne 1 ]; then
    fail "not one menu entry in /usr/share/applications"
  elif ! report=$(desktop-file-validate "${entries[0]}" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
  elif ! grep -qx "Exec=$program" "${entries[0]}"; then
    fail "the menu entry does not start $program: $(grep '^Exec=' "${entries[0]}")"
  fi
  [ -x "$root$program" ] || fail "no program at $program"

  # validate-tree also checks that the metainfo's launchable names the installed entry and
  # that the icon is there.
  if [ ! -f "${metainfos[0]}" ] || [ ${#metainfos[@]} -ne 1 ]; then
    fail "not one metainfo file in /usr/share/metainfo"
  else
    appstreamcli validate --pedantic --no-net "${metainfos[0]}" || fail "appstreamcli validate"
    appstreamcli validate-tree --pedantic --no-net "$root" || fail "appstreamcli validate-tree"
    grep -q "<release version=\"$version\" " "${metainfos[0]}" ||
      fail "the metainfo's newest release is not $version"
  fi

  if [ -x "$root$program" ]; then
    dynamic=$(readelf --dynamic "$root$program")
    if grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
      fail "the program carries a library search path"
    fi
    grep -qE '\(FLAGS\).*BIND_NOW|\(BIND_NOW\)' <<<"$dynamic" || fail "the program is not bound at start-up"
    readelf --program-headers "$root$program" | grep -q GNU_RELRO || fail "no read-only relocations"
    readelf --file-header "$root$program" | grep -qE 'Type: +DYN' ||
      fail "the program is not position-independent"
  fi

  manual=$root/usr/share/man/man6/brusko.6.gz
  if [ ! -f "$manual" ]; then
    fail "no manual page brusko.6"
  elif ! zcat "$manual" | grep -q "^\.TH BRUSKO 6 [0-9-]* \"Brusko $version\""; then
    fail "the manual page does not name version $version: $(zcat "$manual" | grep '^\.TH')"
  fi

}

check_package "$work/a" amd64 "$work/root"
check_package "$work/a/arm64" arm64 "$work/root-arm64"
machine=$(readelf --file-header "$work/root-arm64/usr/games/brusko" | sed -n 's/^ *Machine: *//p')
[ "$machine" = AArch64 ] || fail "the arm64 program is built for $machine"

if [ "$failures" -ne 0 ]; then
  echo "check-deb: $failures check(s) failed" >&2
  exit 1
fi
