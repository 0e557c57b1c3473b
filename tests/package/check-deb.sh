#!/usr/bin/env bash
# Builds the Debian package from a release build, unpacks it into a scratch root and checks
# it as Debian would: lintian, desktop-file-validate, appstreamcli, and readelf for what
# lintian only mentions (bind-now, RUNPATH).
# Usage: check-deb.sh SOURCE-DIR WORK-DIR APP-ID GAMES-DIR [cmake configure options...]
# CMAKE and CPACK name the tools to use (default: the ones on PATH).
set -euo pipefail
source_dir=$1 work=$2 app_id=$3 games_dir=$4
shift 4
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}
trap 'echo "check-deb: failed at line $LINENO: $BASH_COMMAND" >&2' ERR

# Long output only when a step fails.
quiet() {
  if ! "$@" >"$work/step.log" 2>&1; then
    cat "$work/step.log" >&2
    return 1
  fi
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mkdir -p "$work"
build=$work/release
quiet "$cmake" -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DBRUSKO_BUILD_BENCHMARKS=OFF "$@"
quiet "$cmake" --build "$build" --parallel 2
rm -rf "$work/out" "$work/root"
(cd "$build" && quiet "$cpack" -G DEB -B "$work/out")
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ]
deb=${debs[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# lintian's default profile; info tags are shown but only errors and warnings fail.
if ! lintian --display-info --fail-on error,warning "$deb"; then
  fail "lintian reports errors or warnings"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
entry=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
program=/usr/$games_dir/brusko

# desktop-file-validate fails only on errors; its warnings and hints count here too.
if [ ! -f "$entry" ]; then
  fail "no menu entry at ${entry#"$root"}"
elif ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
  fail "desktop-file-validate: $report"
elif ! grep -qx "Exec=$program" "$entry"; then
  fail "the menu entry does not start $program: $(grep '^Exec=' "$entry")"
fi
if [ ! -x "$root$program" ]; then
  fail "no program at $program"
fi

# validate-tree also checks that the metainfo's launchable names the installed entry and
# that the icon is there.
if [ ! -f "$metainfo" ]; then
  fail "no metainfo at ${metainfo#"$root"}"
else
  appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate"
  appstreamcli validate-tree --pedantic --no-net "$root" || fail "appstreamcli validate-tree"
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

[ -f "$root/usr/share/man/man6/brusko.6.gz" ] || fail "no manual page brusko.6"

if [ "$failures" -ne 0 ]; then
  echo "check-deb: $failures check(s) failed" >&2
  exit 1
fi
