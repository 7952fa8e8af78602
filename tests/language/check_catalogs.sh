#!/usr/bin/env bash
# Checks the catalogs in po/ against the sources: a template made afresh
# from them holds the same messages as po's template and as each language
# of LINGUAS, whose every message is translated, none fuzzy; each catalog
# passes msgfmt --check; every note for translators in the sources reaches
# the template; and each message of one line (a title, a
# question, a result line) fits the 255 bytes the programs hold it in.
#   bash check_catalogs.sh TOP XGETTEXT_OPTION... -- SOURCE...
set -euo pipefail
top=$1
shift
options=()
while [ "$1" != -- ]; do options+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check_catalogs: $*" >&2; exit 1; }

(cd "$top" && xgettext "${options[@]}" --output="$work/fresh.pot" "$@")
template=$(ls "$top"/po/*.pot)
msgcmp --use-untranslated "$template" "$work/fresh.pot" && msgcmp --use-untranslated "$work/fresh.pot" "$template" ||
  fail "$(basename "$template") is not the sources' template: remake it with the pot target"
# xgettext takes a note for translators only from right above the marked
# line: one put anywhere else never reaches them.
while IFS= read -r note; do
  grep -qxF "#. $note" "$work/fresh.pot" || fail "a note never reaches the template, move it above its message: $note"
done < <(cd "$top" && sed -n 's|^[[:space:]]*// \(TRANSLATORS:.*\)$|\1|p' "$@")
messages=$(msgattrib --no-obsolete "$work/fresh.pot" | grep -c '^msgid ' || true)
read -r -a languages <<<"$(grep -v '^#' "$top/po/LINGUAS" | tr '\n' ' ')"
for lang in "${languages[@]}"; do
  po=$top/po/$lang.po
  stats=$(LC_ALL=C msgfmt --check --statistics --output-file=/dev/null "$po" 2>&1) || fail "$stats"
  [ "$stats" = "$((messages - 1)) translated messages." ] || fail "$lang.po: $stats, of $((messages - 1)) messages"
  msgcmp "$po" "$work/fresh.pot" || fail "$lang.po lacks messages of the sources: bring it up with update-po"
  msgcmp --use-untranslated "$work/fresh.pot" "$po" || fail "$lang.po holds messages the sources no longer have"
  msgexec --input="$po" bash -c '[ -z "$MSGEXEC_MSGID" ] || [[ $MSGEXEC_MSGID == *$'"'\n'"'* ]] ||
      [ "$(wc -c)" -le 255 ] || { echo "longer than 255 bytes: $MSGEXEC_MSGID" >&2; exit 1; }' ||
    fail "$lang.po has a message of one line longer than the programs hold"
  echo "$lang.po: $stats"
done
