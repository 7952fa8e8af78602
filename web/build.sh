#!/usr/bin/env bash
# Builds the page: build-web/eccentric-calculators.html, one file that holds
# the calculators' C++ core compiled to WebAssembly, the script and the
# style, and opens from disk with no network, and beside it what a served
# copy needs to install as an app. The tests under Node load the core's
# build for them, build-web/core-test.js and core-test.wasm: the page's
# core.js and core.wasm with the entry points only the tests call.
#   bash web/build.sh            WEB_BUILD_DIR=... picks the folder
#
# Needs emscripten: installed with apt-get when run as root, otherwise named
# in the one command to run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${WEB_BUILD_DIR:-$top/build-web}

# shellcheck source=scripts/packages.sh
source "$top/scripts/packages.sh"
require_packages web/build.sh "emscripten:emcc" "nodejs:node" "node-terser:/usr/share/nodejs/terser/package.json" \
  "zopfli:zopfli"
# Debian's emcc finds its JavaScript modules (acorn) there, and the page's
# assembly Debian's terser.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The page is a target of the project's own CMake build, configured with
# emscripten's toolchain in a folder of its own beside the page, from the
# same libraries as the programs and with their flags (no fused
# multiply-add, C++17, nothing of the C++ runtime), made as small as it
# goes: optimised for size across the libraries at link time, which
# leaves a twentieth of the core's code out.
mkdir -p "$out"
emcmake cmake -S "$top" -B "$out-cmake" -DWEB_OUTPUT_DIR="$out" -DVALIO_TESTS=OFF -DVALIO_WERROR=ON \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -flto" -DCMAKE_EXE_LINKER_FLAGS=-flto >/dev/null
cmake --build "$out-cmake" -j "$(nproc)"
rm -f "$out/core-single.js"  # left by builds that inlined the core unzipped
echo "web/build.sh: wrote $out/eccentric-calculators.html ($(wc -c <"$out/eccentric-calculators.html") bytes)"
