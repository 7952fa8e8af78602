#!/usr/bin/env bash
# Counts the instructions of a whole jawpack run on its defaults, and of a
# minimal C program printing the same dialogue, with callgrind; prints both
# and their ratio. The counts are repeatable, unlike times.
#   bash bench/callgrind.sh [BUILD_DIR]     (default: build-bench, made Release)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build=${1:-$top/build-bench}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVALIO_TESTS=OFF >/dev/null
cmake --build "$build" --target jawpack -j >/dev/null
cc -O2 -o "$work/baseline" "$here/baseline.c" -lm

answers=$'\n\n\n'
count() {  # instructions of one run of $1 on the default answers
  valgrind --tool=callgrind --callgrind-out-file="$work/out.%p" "$1" <<<"$answers" \
    >"$work/stdout" 2>"$work/stderr"
  sed -n 's/^==[0-9]*== Collected : *//p' "$work/stderr"
}

program=$(count "$build/jawpack/jawpack")
cp "$work/stdout" "$work/program.txt"
baseline=$(count "$work/baseline")
if ! cmp -s "$work/program.txt" "$work/stdout"; then
  echo "the two programs do not print the same dialogue:" >&2
  diff "$work/program.txt" "$work/stdout" >&2 || true
  exit 1
fi
echo "shared libraries: $(readelf -d "$build/jawpack/jawpack" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ')"
echo "jawpack instructions:  $program"
echo "baseline instructions: $baseline"
awk -v a="$program" -v b="$baseline" 'BEGIN { printf "ratio: %.3f (target at most 1.10)\n", a / b }'
