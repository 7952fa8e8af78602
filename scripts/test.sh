#!/usr/bin/env bash
# Builds everything and runs every test: the programs' and the library's
# under ctest, then the page's core under Node and the page in Chromium.
#   bash scripts/test.sh [CMAKE_OPTION ...]    BUILD_DIR=... picks the build folder
# e.g. BUILD_DIR=build-asan bash scripts/test.sh -DVALIO_SANITIZE=ON
# VALIO_WEB_TESTS=0 leaves the page out (for more builds of the same page).
#
# On Debian or Ubuntu it first brings what the build, the tests and the
# other scripts need: installed with apt-get when run as root, otherwise
# named in the one command to run. As root it also generates the locales
# the programs are tested in, with the locales package's localedef;
# otherwise the tests that need them say they are skipped.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$top/build}

# package: a file or command that shows it is there
needs=(
  "cmake:cmake" "g++:g++" "libgtest-dev:/usr/include/gtest/gtest.h" "valgrind:valgrind"
  "man-db:man" "dpkg-dev:dpkg-shlibdeps" "lintian:lintian" "devscripts:hardening-check"
  "gettext:msgfmt" "po4a:po4a" "locales:localedef"
)
web=${VALIO_WEB_TESTS:-1}
if [ "$web" != 0 ]; then
  needs+=("emscripten:emcc" "node-terser:/usr/share/nodejs/terser/package.json" "zopfli:zopfli" "chromium:chromium" "nodejs:node"
          "npm:npm" "poppler-utils:pdftotext" "python3:python3"
          # the Chinese and Japanese glyphs of the page's tests and screenshots
          "fonts-noto-cjk:/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
fi
# shellcheck source=scripts/packages.sh
source "$top/scripts/packages.sh"
require_packages test.sh "${needs[@]}"

# The languages of the catalogs, and the English ones that must speak as C.
missing=()
for name in de_DE fr_FR es_ES zh_CN ja_JP en_US en_GB en_DK; do
  locale -a | grep -qx "$name.utf8" || missing+=("$name")
done
if [ ${#missing[@]} -gt 0 ] && [ "$(id -u)" -eq 0 ]; then
  echo "test.sh: generating the locales ${missing[*]} (UTF-8) with localedef"
  for name in "${missing[@]}"; do localedef -i "$name" -f UTF-8 "$name.UTF-8"; done
elif [ ${#missing[@]} -gt 0 ]; then
  echo "test.sh: the locales ${missing[*]} are missing, so their tests will be skipped; generate each with:" >&2
  echo "  sudo localedef -i NAME -f UTF-8 NAME.UTF-8" >&2
fi

cmake -S "$top" -B "$build" -DVALIO_TESTS=ON "$@"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

[ "$web" != 0 ] || exit 0
# The page's tests compare it with the console programs in C.
export LC_ALL=C
# The page: its core under Node against the programs just built, then the
# page itself in Debian's Chromium, with Playwright pinned by the lock file.
(cd "$top/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
bash "$top/web/build.sh"
export NATIVE_BUILD_DIR=$build
(cd "$top/web" && node --test tests/core.test.mjs)
(cd "$top/web" && npx playwright test)
