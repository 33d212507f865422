#!/usr/bin/env bash
# Builds and runs the whole suite three ways: under AddressSanitizer and
# UndefinedBehaviorSanitizer, as fuzz runs, and as the normal build. The normal
# suite runs last, so CTest's summary of it ends the output; any failure stops here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export QT_QPA_PLATFORM=offscreen

echo "== Sanitizer suite (build/asan)"
bash scripts/build.sh asan
ctest --preset asan -j2

echo "== Fuzz runs (build/fuzz)"
bash scripts/build.sh fuzz
ctest --preset fuzz -j2

echo "== Normal suite (build/default)"
bash scripts/build.sh default
ctest --preset default
