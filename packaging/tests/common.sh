# What the package checks share: where the package is built and unpacked,
# and how a check reports. Needs PLT_PACKAGE_DIR and PLT_APPLICATION_ID.
set -euo pipefail
export LC_ALL=C.UTF-8
package_dir=$PLT_PACKAGE_DIR
root=$package_dir/root
id=$PLT_APPLICATION_ID

# The files of the package, at their places below the root.
installed_files=(
  usr/bin/plt-viewer
  usr/bin/plt-render
  "usr/share/applications/$id.desktop"
  "usr/share/mime/packages/$id.xml"
  "usr/share/thumbnailers/$id.thumbnailer"
  "usr/share/metainfo/$id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
  "usr/share/icons/hicolor/16x16/apps/$id.png"
  "usr/share/icons/hicolor/48x48/apps/$id.png"
  "usr/share/icons/hicolor/256x256/apps/$id.png"
  usr/share/man/man1/plt-viewer.1.gz
  usr/share/man/man1/plt-render.1.gz
  usr/share/doc/plt-viewer/copyright
  usr/share/doc/plt-viewer/changelog.Debian.gz
)

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# Runs a command quietly; prints what it said when it fails.
quietly() {
  local log
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    fail "$*"
  fi
  rm -f "$log"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
