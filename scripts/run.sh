#!/usr/bin/env bash
# Builds Quillet without its tests and opens the calculator window; installs only
# what that needs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh window --target quillet
exec build/window/app/quillet "$@"
