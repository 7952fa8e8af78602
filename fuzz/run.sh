#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time,
# starting from the committed seeds, and prints the executions each ran.
#   bash fuzz/run.sh [SECONDS_EACH]   (default 60; a longer run: 3600)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-$top/build-fuzz}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DVALIO_FUZZ=ON -DVALIO_TESTS=OFF -DVALIO_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target answer_fuzz display_fuzz formula_fuzz layout_fuzz >/dev/null

for name in answer display formula layout; do
  mkdir -p "$work/$name"
  # findings are written into the work folder, and shown below when there are any
  if ! "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/" "$work/$name" "$here/seeds/$name" >"$work/$name.log" 2>&1; then
    tail -n 40 "$work/$name.log" >&2
    echo "fuzz: ${name}_fuzz found a failure; its input:" >&2
    for f in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
      [ -e "$f" ] && od -c "$f" | head -n 20 >&2
    done
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
  echo "fuzz: ${name}_fuzz ran $runs inputs in ${seconds}s, no failure"
done
