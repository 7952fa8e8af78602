#!/usr/bin/env bash
# Installs the programs into a temporary prefix and builds the Debian
# package, then checks what each holds: both programs, which run their
# default dialogues, both manual pages in English and in each language,
# which render with no warning (from man, and from mandoc's lint when it
# is there) and whose examples print what they show in that language's
# locale, the catalog of each language, which the programs find there,
# the copyright file and the changelog. The package must pass lintian
# with no error or warning, and both of its programs hardening-check.
#   bash scripts/check-install.sh [BUILD_DIR]   (default: build)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "check-install: $*" >&2; exit 1; }
# The programs speak English here but where a check names a language.
export LC_ALL=C

doc=share/doc/eccentric-calculators
# check_tree ROOT: the installed files under ROOT, and what they do
check_tree() {
  local root=$1
  for f in bin/jawpack bin/ecctube share/man/man1/jawpack.1.gz share/man/man1/ecctube.1.gz \
      $doc/copyright $doc/changelog.gz; do
    [ -f "$root/$f" ] || fail "missing $f under $root"
  done
  [ "$("$root/bin/jawpack" </dev/null | tail -n 1)" = "Required Packing Size = 0.4006 in" ] ||
    fail "the installed jawpack does not give the default result"
  [ "$("$root/bin/ecctube" </dev/null | tail -n 1)" = "Diameter of required tube = 1.3115 in" ] ||
    fail "the installed ecctube does not give the default result"
  for lang in $(grep -v '^#' "$top/po/LINGUAS"); do
    [ -f "$root/share/locale/$lang/LC_MESSAGES/eccentric-calculators.mo" ] || fail "no $lang catalog under $root"
  done
  # the programs read the catalogs installed beside them
  if locale -a | grep -qx de_DE.utf8; then
    [ "$(LC_ALL=de_DE.UTF-8 "$root/bin/jawpack" </dev/null | tail -n 1)" = "Erforderliche Beilagendicke = 0,4006 in" ] ||
      fail "the installed jawpack does not speak German in de_DE.UTF-8"
  else
    echo "check-install: no de_DE.UTF-8 locale, so the German dialogue is not checked" >&2
  fi
  for page in jawpack ecctube; do
    check_renders "$root/share/man/man1/$page.1.gz"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES NOTES; do
      grep -q "^$section\$" "$work/page.txt" || fail "$page.1 has no $section"
    done
  done
  # each language's pages, whose examples are checked in its locale
  local lang page loc title
  for lang in $(grep -v '^#' "$top/po/LINGUAS"); do
    for page in jawpack ecctube; do
      page=$root/share/man/$lang/man1/$page.1.gz
      [ -f "$page" ] || fail "missing ${page#"$root/"}"
      check_renders "$page"
      ! grep -qx NAME "$work/page.txt" || fail "${page#"$root/"} is in English"
      loc=$(locale -a | grep -m 1 -E "^${lang}(_[A-Z]+)?\.utf8\$" || true)
      if [ -n "$loc" ]; then
        # it names the title the program prints in that language (sed reads
        # the whole dialogue: head would close the pipe on a program still
        # writing, whose SIGPIPE would end this script)
        title=$(LC_ALL=$loc "$root/bin/$(basename "$page" .1.gz)" </dev/null | sed -n 1p)
        grep -qF "$title" "$work/page.txt" || fail "${page#"$root/"} does not name the title $title"
        LC_ALL=$loc check_examples "$root/bin" "$page"
      else
        echo "check-install: no $lang UTF-8 locale, so the examples of ${page#"$root/"} are not run" >&2
      fi
    done
  done
}

# check_renders PAGE: man renders PAGE (into $work/page.txt) with no
# warning at 80 columns on a UTF-8 terminal, as the letters of every
# language need, and so does mandoc's lint when it is installed.
check_renders() {
  local page=$1 name=${1#"$work/"}
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -P cat -l "$page" >"$work/page.txt" 2>"$work/page.err"
  [ ! -s "$work/page.err" ] || { cat "$work/page.err" >&2; fail "$name renders with warnings"; }
  if command -v mandoc >/dev/null; then
    zcat -f "$page" | mandoc -Tlint -W warning >"$work/page.err" 2>&1 ||
      { cat "$work/page.err" >&2; fail "mandoc's lint warns about $name"; }
  fi
}

# check_examples BIN PAGE: each example of the page (gzipped or not) that
# shows only the program's last lines (its command ends in "| tail ...")
# prints them when run with the programs in BIN, in the locale LC_ALL
# names. A no-break space, which po4a writes as "\ ", is one there too,
# and so is the degree sign "\(de" that an answer may end in.
# Every example that differs is named, with what it printed, before the
# check fails.
check_examples() {
  local bin=$1 page=$2 block command want got n=0 bad=0
  while IFS= read -r -d $'\x1e' block; do
    command=${block%%$'\n'*}
    [[ $command == '$ '*'| tail '* ]] || continue
    want=${block#*$'\n'}
    got=$(PATH="$bin:$PATH" bash -c "${command#\$ }")
    if [ "$got" != "${want%$'\n'}" ]; then
      echo "check-install: ${page#"$work/"} example: $command gives
$got
where the page shows
${want%$'\n'}" >&2
      bad=$((bad + 1))
    fi
    n=$((n + 1))
  done < <(zcat -f "$page" | awk '/^\.EX$/ { on = 1; text = ""; next }
                /^\.EE$/ { if (on) printf "%s\036", text; on = 0; next }
                on { text = text $0 "\n" }' | sed 's/\\e/\\/g; s/\\(aq/'"'"'/g; s/\\-/-/g; s/\\ /\xc2\xa0/g; s/\\(de/\xc2\xb0/g')
  [ $n -gt 0 ] || fail "${page#"$work/"} shows no example to check"
  [ $bad -eq 0 ] || fail "${page#"$work/"}: $bad of its $n examples print other lines than it shows"
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"
for page in jawpack ecctube; do
  check_examples "$work/prefix/bin" "$top/$page/$page.1"
done
echo "manual pages: every example that ends in tail prints what the page shows"
echo "install: both programs, their manual pages in English and each language, catalogs, copyright and changelog ok"

(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls -t "$build"/*.deb | head -n 1)
dpkg-deb --extract "$deb" "$work/deb"
check_tree "$work/deb/usr"
version=$(dpkg-deb --field "$deb" Version)
top_entry=$(zcat "$work/deb/usr/$doc/changelog.gz" | head -n 1)
[[ $top_entry == "eccentric-calculators ($version) "* ]] ||
  fail "the changelog's newest entry is not for version $version: $top_entry"
echo "package: $(basename "$deb") ok"

# Informational tags may stay; any error or warning fails.
status=0
tags=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
tags=$(grep -v "running with root privileges" <<<"$tags" || true)
[ -z "$tags" ] || echo "$tags"
[ $status -eq 0 ] || fail "lintian reports errors or warnings"
echo "lintian: no error, no warning"

# Debian 12's C start files (Scrt1.o, crti.o, crtn.o) carry no IBT/SHSTK
# property, so no program linked with them has one, however it was
# compiled: "Control flow integrity" would read no whatever the project
# does. The sources are compiled with -fcf-protection all the same.
report=$(hardening-check --nocfprotection "$work/deb/usr/bin/jawpack" "$work/deb/usr/bin/ecctube") ||
  { echo "$report" >&2; fail "hardening-check fails"; }
if grep ": no" <<<"$report" | grep -qv "(ignored)"; then echo "$report" >&2; fail "hardening-check reports a no"; fi
echo "hardening-check: both programs ok"
