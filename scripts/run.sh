#!/usr/bin/env bash
# Builds Quillet and opens the calculator window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default --target quillet
exec build/default/app/quillet "$@"
