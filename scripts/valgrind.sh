#!/usr/bin/env bash
# Runs both programs under valgrind's memcheck over the hostile-input table,
# the runs of every option and the dialogues in each language, and fails on
# any error or leak; prints how many runs it checked.
#   bash scripts/valgrind.sh [BUILD_DIR]   (default: build, already built)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

export VALIO_TEST_WRAPPER="valgrind --quiet --error-exitcode=99 --leak-check=full \
--show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
--log-file=$logs/memcheck.%p.log"
LC_ALL=C "$build/tests/programs/program_tests" --gtest_filter='HostileInput.*:Options.*' --gtest_brief=1
"$build/tests/language/language_tests" --gtest_filter='*Languages.*' --gtest_brief=1

runs=$(ls "$logs" | wc -l)
[ "$runs" -gt 0 ] || { echo "valgrind: no run was checked" >&2; exit 1; }
if grep -l . "$logs"/*.log >/dev/null 2>&1; then
  echo "valgrind reported problems:" >&2
  cat "$logs"/*.log >&2
  exit 1
fi
echo "valgrind: $runs program runs under memcheck, 0 errors, 0 leaks"
