#!/usr/bin/env bash
# Builds the web app (the web preset, build/web/dist/) and serves it on
# http://127.0.0.1:8080/ until Ctrl-C; installs only what that needs.
#   web.sh [port]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh web
port="${1:-8080}"
echo "Quillet's web app: http://127.0.0.1:${port}/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/dist
