// quillet-chain-native METHOD COUNT: runs the chain of one method natively, as
// the window and quillet-cli run it, and prints the microseconds it took. The
// web benchmark (bench/web_chain.mjs) calls it between its WebAssembly runs, so
// both sides meet the same machine at the same time.

#include "core/generator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillet-chain-native METHOD COUNT\n");
        return 2;
    }
    const auto method = static_cast<std::int32_t>(std::atoi(argv[1]));
    const auto count = static_cast<std::int32_t>(std::atoi(argv[2]));
    const OtpChain chain = FindOtpChain(method);
    if (chain == nullptr)
        return 2;
    constexpr std::string_view kSeed = "ke1234", kPassPhrase = "This is a test.";
    const ByteString seed(kSeed.begin(), kSeed.end()), passPhrase(kPassPhrase.begin(), kPassPhrase.end());
    WordList folded;
    const auto start = std::chrono::steady_clock::now();
    chain(count, seed, passPhrase, 1, folded, nullptr);
    const auto took = std::chrono::steady_clock::now() - start;
    std::printf("%lld %08x%08x\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()),
                folded.at(0), folded.at(1));
    return 0;
}
