#!/usr/bin/env bash
# Builds the page: build-web/eccentric-calculators.html, one file that holds
# the calculators' C++ core compiled to WebAssembly, the script and the
# style, and opens from disk with no network, and beside it what a served
# copy needs to install as an app. The core's build, build-web/core.js and
# core.wasm, is what the tests under Node load.
#   bash web/build.sh            WEB_BUILD_DIR=... picks the folder
#
# Needs emscripten: installed with apt-get when run as root, otherwise named
# in the one command to run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${WEB_BUILD_DIR:-$top/build-web}

# shellcheck source=scripts/packages.sh
source "$top/scripts/packages.sh"
require_packages web/build.sh "emscripten:emcc" "nodejs:node" "node-terser:/usr/share/nodejs/terser/package.json"
# Debian's emcc finds its JavaScript modules (acorn) there, and the page's
# assembly Debian's terser.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

mkdir -p "$out"
sources=(
  valio/src/display.cpp valio/src/prompt.cpp valio/src/notation.cpp valio/src/signs.cpp
  calc/src/answer.cpp calc/src/form.cpp calc/src/table.cpp calc/src/length.cpp calc/src/fraction.cpp
  jawpack/packing.cpp jawpack/forms.cpp ecctube/tube.cpp ecctube/forms.cpp web/core.cpp web/language.cpp
)
# The console programs' own flags where they decide digits: no fused
# multiply-add, C++17, nothing of the C++ runtime.
flags=(
  -Oz -std=c++17 -ffp-contract=off -fno-exceptions -fno-rtti -Wall -Wextra -Werror
  -I"$top" -I"$out" -I"$top/valio/include" -I"$top/calc/include" -I"$top/jawpack" -I"$top/ecctube"
  -sMODULARIZE -sEXPORT_NAME=EccentricCore -sENVIRONMENT=web -sFILESYSTEM=0 -sMALLOC=emmalloc
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,lengthBytesUTF8
)
cd "$top"
# the catalogs' words, which web/language.cpp includes
node "$top/web/catalogs.mjs" "$out/catalogs.inc" "${sources[@]}"
emcc "${flags[@]}" "${sources[@]}" -o "$out/core.js"
rm -f "$out/core-single.js"  # left by builds that inlined the core unzipped
node "$top/web/assemble.mjs" "$out/core.js" "$out/core.wasm" "$out/eccentric-calculators.html"
echo "web/build.sh: wrote $out/eccentric-calculators.html ($(wc -c <"$out/eccentric-calculators.html") bytes)"
