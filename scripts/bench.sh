#!/usr/bin/env bash
# Builds the optimised benchmark program and runs it: our digests and OTP chains
# beside OpenSSL's, ending with the ratios ours/OpenSSL. Extra arguments go to
# quillet-bench (for example --benchmark_filter=chain/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh bench --target quillet-bench
exec build/bench/bench/quillet-bench "$@"
