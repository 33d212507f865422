#!/usr/bin/env bash
# Configures and builds one preset (default: "default"), installing what is missing
# first: for the "window" preset only what the window needs, else everything.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
if [ "$preset" = window ]; then
  bash scripts/deps.sh window
else
  bash scripts/deps.sh all
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
