#pragma once

// The benchmark families of quillet-bench; main registers them and prints the
// ratios. A benchmark named ".../quillet" is paired with the same name ending
// in "/openssl", run in the same process.

namespace bench {

void RegisterChainBenchmarks();
void RegisterDigestBenchmarks();
void RegisterSeedBookBenchmarks();

}  // namespace bench
