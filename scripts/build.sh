#!/usr/bin/env bash
# Configures and builds one preset (default: "default"), installing what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
bash scripts/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" "$@"
