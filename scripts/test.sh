#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test.
#   bash scripts/test.sh [CMAKE_OPTION ...]    BUILD_DIR=... picks the build folder
# e.g. BUILD_DIR=build-asan bash scripts/test.sh -DVALIO_SANITIZE=ON
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -DVALIO_WERROR=ON -DVALIO_TESTS=ON "$@"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
