#!/usr/bin/env bash
# Installs the programs into a temporary prefix and builds the Debian
# package, then checks what each holds: both programs, which run their
# default dialogues, and both manual pages, which render with no warning.
#   bash scripts/check-install.sh [BUILD_DIR]   (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "check-install: $*" >&2; exit 1; }

# check_tree ROOT: the four installed files under ROOT, and what they do
check_tree() {
  local root=$1
  for f in bin/jawpack bin/ecctube share/man/man1/jawpack.1 share/man/man1/ecctube.1; do
    [ -f "$root/$f" ] || fail "missing $f under $root"
  done
  [ "$("$root/bin/jawpack" </dev/null | tail -n 1)" = "Required Packing Size = 0.4006 in" ] ||
    fail "the installed jawpack does not give the default result"
  [ "$("$root/bin/ecctube" </dev/null | tail -n 1)" = "Diameter of required tube = 1.3115 in" ] ||
    fail "the installed ecctube does not give the default result"
  for page in jawpack ecctube; do
    MANWIDTH=80 man --warnings -P cat -l "$root/share/man/man1/$page.1" >"$work/$page.txt" 2>"$work/$page.err"
    [ ! -s "$work/$page.err" ] || { cat "$work/$page.err" >&2; fail "$page.1 renders with warnings"; }
    for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" EXAMPLES NOTES; do
      grep -q "^$section\$" "$work/$page.txt" || fail "$page.1 has no $section"
    done
  done
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"
echo "install: bin/jawpack bin/ecctube share/man/man1/jawpack.1 share/man/man1/ecctube.1 ok"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/*.deb | head -n 1)
dpkg-deb --extract "$deb" "$work/deb"
check_tree "$work/deb/usr"
echo "package: $(basename "$deb") ok"
