#!/usr/bin/env bash
# Builds the optimised benchmark program and runs it: our digests and OTP chains
# beside OpenSSL's, ending with the ratios ours/OpenSSL. Extra arguments go to
# quillet-bench (for example --benchmark_filter=chain/).
#   bench.sh --web [count [rounds]]   the web app's chains in WebAssembly under
#                                     node against the same chains built natively
#                                     by clang (and by g++, beside them), as ratios
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --web ]; then
  shift
  bash scripts/build.sh bench --target quillet-chain-native quillet-chain-native-clang
  bash scripts/build.sh web
  # The loader as the web build leaves it, beside the result codes generated for it.
  exec node bench/web_chain.mjs build/web/web/quillet.js build/web/web/quillet.wasm \
    build/bench/bench/clang/quillet-chain-native build/bench/bench/quillet-chain-native "$@"
fi
bash scripts/build.sh bench --target quillet-bench
exec build/bench/bench/quillet-bench "$@"
