#!/usr/bin/env bash
# Builds everything and runs every test.
#   bash scripts/test.sh [CMAKE_OPTION ...]    BUILD_DIR=... picks the build folder
# e.g. BUILD_DIR=build-asan bash scripts/test.sh -DVALIO_SANITIZE=ON
#
# On Debian or Ubuntu it first brings what the build, the tests and the
# other scripts need: installed with apt-get when run as root, otherwise
# named in the one command to run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}

# package: a file or command that shows it is there
needs=(
  "cmake:cmake" "g++:g++" "libgtest-dev:/usr/include/gtest/gtest.h" "valgrind:valgrind"
  "man-db:man" "dpkg-dev:dpkg-shlibdeps" "lintian:lintian" "devscripts:hardening-check"
)
missing=()
for need in "${needs[@]}"; do
  package=${need%%:*} probe=${need#*:}
  if [[ $probe == /* ]]; then [ -e "$probe" ] && continue; else command -v "$probe" >/dev/null && continue; fi
  missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  if ! command -v apt-get >/dev/null; then
    echo "test.sh: missing ${missing[*]}; install them with the system's package manager" >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "test.sh: missing ${missing[*]}; install them with:" >&2
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S "$top" -B "$build" -DVALIO_TESTS=ON "$@"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
