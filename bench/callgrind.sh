#!/usr/bin/env bash
# Compares a whole jawpack run on its defaults with a minimal C program
# printing the same dialogue, both built with the same flags: the
# instructions callgrind counts for each (repeatable, unlike times) and
# their ratio, then the median wall time of paired runs and their ratio.
#   bash bench/callgrind.sh [BUILD_DIR]     (default: build-bench, made Release)
#   RUNS=... sets the number of paired runs (default 400)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
build=${1:-$top/build-bench}
runs=${RUNS:-400}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVALIO_TESTS=OFF -DVALIO_BENCH=ON >/dev/null
cmake --build "$build" --target jawpack bench_baseline bench_walltime -j >/dev/null
program_bin=$build/jawpack/jawpack
baseline_bin=$build/bench/bench_baseline

answers=$'\n\n\n'
export LC_ALL=C  # the baseline speaks the C locale's English
count() {  # instructions of one run of $1 on the default answers
  valgrind --tool=callgrind --callgrind-out-file="$work/out.%p" "$1" <<<"$answers" \
    >"$work/stdout" 2>"$work/stderr"
  sed -n 's/^==[0-9]*== Collected : *//p' "$work/stderr"
}

program=$(count "$program_bin")
cp "$work/stdout" "$work/program.txt"
baseline=$(count "$baseline_bin")
if ! cmp -s "$work/program.txt" "$work/stdout"; then
  echo "the two programs do not print the same dialogue:" >&2
  diff "$work/program.txt" "$work/stdout" >&2 || true
  exit 1
fi
echo "shared libraries: $(readelf -d "$program_bin" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p' | tr '\n' ' ')"
echo "jawpack instructions:  $program"
echo "baseline instructions: $baseline"
awk -v a="$program" -v b="$baseline" 'BEGIN {
  r = a / b
  printf "instruction ratio: %.3f (target at most 1.50: %s)\n", r, r <= 1.5 ? "met" : "NOT MET"
}'
"$build/bench/bench_walltime" "$runs" "$program_bin" "$baseline_bin"
