# The two builds the package checks make, each from a clean export of the sources into a
# folder of its own; sourced by check-deb.sh and check-reproducible.sh.

# Long output only when a step fails.
quiet() {
  local log
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

# build_packages SOURCE-DIR TREE: the source package and the .debs, beside TREE.
build_packages() {
  local source_dir=$1 tree=$2
  quiet "$source_dir/scripts/export-source" "$tree"
  (cd "$tree" && quiet dpkg-buildpackage -us -uc -J2)
}

# build_arm64_packages SOURCE-DIR TREE: the arm64 .debs beside TREE, cross-built as Debian
# cross-builds a source package; a player's build runs no tests, so none are asked for.
build_arm64_packages() {
  local source_dir=$1 tree=$2
  quiet "$source_dir/scripts/export-source" "$tree"
  (cd "$tree" && DEB_BUILD_OPTIONS=nocheck quiet dpkg-buildpackage -a arm64 -B -us -uc -J2)
}

# build_windows SOURCE-DIR TREE: the release's two .exe, as TREE/dist/brusko.exe (64-bit)
# and TREE/dist/brusko-32bit.exe, by the same script a release uses.
build_windows() {
  local source_dir=$1 tree=$2
  quiet "$source_dir/scripts/export-source" "$tree"
  quiet "$tree/scripts/build-windows"
}

# build_web SOURCE-DIR TREE: the browser page, as TREE/dist/web, and its archive as
# TREE/dist/brusko-web.tar.gz, by the same scripts a release uses.
build_web() {
  local source_dir=$1 tree=$2
  quiet "$source_dir/scripts/export-source" "$tree"
  quiet "$tree/scripts/build-web"
  quiet "$tree/scripts/archive-web" "$tree/dist/brusko-web.tar.gz"
}
