#!/usr/bin/env bash
# Configures and builds one preset (default: "default"), installing what is missing
# first: for the "window" and "web" presets only what they need, else everything.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
if [ "$preset" = window ] || [ "$preset" = web ]; then
  bash scripts/deps.sh "$preset"
else
  bash scripts/deps.sh all
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
