#!/usr/bin/env bash
# Builds everything and runs the whole test suite; CTest's summary comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default
export QT_QPA_PLATFORM=offscreen
ctest --preset default
