// One OTP chain pass through our generators (the compression on the one block
// of the 8 folded bytes, then the fold), against the same pass written with
// OpenSSL's calls (Init, Update of the 8 bytes, Final, fold). Each
// iteration runs a whole chain, so the one pass over seed and pass phrase, the
// working strings and the six-word encoding are spread over many passes.

#include "bench/bench.h"
#include "bench/openssl_hashes.h"

#include "cli/progress.h"
#include "core/generator.h"
#include "core/otp.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace bench {
namespace {

constexpr std::int32_t kChainCount = 9999;  // 10^4 passes per iteration
constexpr std::string_view kSeed = "ke1234";
constexpr std::string_view kPassPhrase = "This is a test.";

ByteString Bytes(std::string_view text)
{
    return ByteString(text.begin(), text.end());
}

/** Folds n (16 or 20) digest bytes to the 8 at the start of `folded`, as the generators do. */
template <int N>
inline void Fold(const std::uint8_t* digest, std::uint8_t* folded)
{
    std::uint32_t w[N / 4];
    std::memcpy(w, digest, N);
    w[0] ^= w[2];
    w[1] ^= w[3];
    if constexpr (N == 20)
        w[0] ^= w[4];
    std::memcpy(folded, w, 8);
}

/** The chain with OpenSSL: one message per pass, the same input and folds as ours. */
template <class H>
void OpensslChain(const ByteString& seed, const ByteString& passPhrase, std::int32_t count, std::uint32_t out[2])
{
    ByteString input;
    input.reserve(seed.size() + passPhrase.size());
    for (const std::uint8_t b : seed)
        input.push_back(b >= 'A' && b <= 'Z' ? std::uint8_t(b - 'A' + 'a') : b);
    input.insert(input.end(), passPhrase.begin(), passPhrase.end());

    typename H::Context context;
    std::uint8_t digest[H::kSize];
    std::uint8_t folded[8];
    H::Init(&context);
    H::Update(&context, input.data(), input.size());
    H::Final(digest, &context);
    Fold<H::kSize>(digest, folded);
    for (std::uint64_t pass = 1; pass < OtpPassesDue(count); ++pass) {
        H::Init(&context);
        H::Update(&context, folded, sizeof folded);
        H::Final(digest, &context);
        Fold<H::kSize>(digest, folded);
    }
    std::memcpy(out, folded, sizeof folded);
}

/** Seconds per digest pass, shown beside the time of a whole chain. */
benchmark::Counter PerPass(std::uint64_t passes)
{
    return benchmark::Counter(double(passes),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/** Our chain must end where OpenSSL's does, or the timing compares different work. */
template <class TGenerator, class H>
bool SameChain(benchmark::State& state, std::int32_t count)
{
    TGenerator generator;
    WordList ours;
    generator.GenerateChain(count, Bytes(kSeed), Bytes(kPassPhrase), 1, ours, nullptr);
    std::uint32_t theirs[2];
    OpensslChain<H>(Bytes(kSeed), Bytes(kPassPhrase), count, theirs);
    if (ours.size() != 2 || ours[0] != theirs[0] || ours[1] != theirs[1]) {
        state.SkipWithError("our chain and OpenSSL's end on different values");
        return false;
    }
    return true;
}

template <class TGenerator, class H>
void QuilletChain(benchmark::State& state, std::int32_t count)
{
    if (!SameChain<TGenerator, H>(state, count))
        return;
    const ByteString seed = Bytes(kSeed);
    const ByteString passPhrase = Bytes(kPassPhrase);
    TGenerator generator;
    WordList indices;
    indices.reserve(6);
    for (auto _ : state) {
        indices.clear();
        generator.Generate(count, seed, passPhrase, indices);
        benchmark::DoNotOptimize(indices.data());
        benchmark::ClobberMemory();
    }
    state.counters["per_pass"] = PerPass(OtpPassesDue(count));
}

template <class H>
void OpensslChainBench(benchmark::State& state, std::int32_t count)
{
    const ByteString seed = Bytes(kSeed);
    const ByteString passPhrase = Bytes(kPassPhrase);
    std::uint32_t out[2];
    for (auto _ : state) {
        OpensslChain<H>(seed, passPhrase, count, out);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    state.counters["per_pass"] = PerPass(OtpPassesDue(count));
}

template <class TGenerator, class H>
void RegisterMethod(const std::string& method)
{
    benchmark::RegisterBenchmark(("chain/" + method + "/quillet").c_str(), [](benchmark::State& state) {
        QuilletChain<TGenerator, H>(state, kChainCount);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("chain/" + method + "/openssl").c_str(), [](benchmark::State& state) {
        OpensslChainBench<H>(state, kChainCount);
    })->Unit(benchmark::kMicrosecond);

    // The cost of a response grows with its count and nothing else: 10^3 to 10^7 passes.
    benchmark::RegisterBenchmark(("chain_length/" + method).c_str(),
                                 [](benchmark::State& state) {
                                     const auto count = static_cast<std::int32_t>(state.range(0) - 1);
                                     QuilletChain<TGenerator, H>(state, count);
                                     state.SetComplexityN(state.range(0));
                                 })
        ->RangeMultiplier(10)
        ->Range(1000, 10'000'000)
        ->Complexity(benchmark::oN)
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);
}

/** A list of N responses comes from one run of the chain: 10^5 passes whatever N is. */
template <class TGenerator>
void Series(benchmark::State& state)
{
    constexpr std::int32_t kCount = 99'999;
    const ByteString seed = Bytes(kSeed);
    const ByteString passPhrase = Bytes(kPassPhrase);
    const auto keep = static_cast<std::uint32_t>(state.range(0));
    TGenerator generator;
    WordList folded;
    for (auto _ : state) {
        folded.clear();
        generator.GenerateChain(kCount, seed, passPhrase, keep, folded, nullptr);
        benchmark::DoNotOptimize(folded.data());
    }
    state.counters["per_pass"] = PerPass(OtpPassesDue(kCount));
}

/** What a front end waits for when it asks for the responses of counts 999999 down to 0. */
constexpr std::int32_t kLongCount = 999'999;
constexpr std::uint32_t kLongList = 1'000'000;

OtpRequest LongRequest()
{
    const std::string challenge = std::to_string(kLongCount) + " " + std::string(kSeed);
    return {kOtpMd5Method, std::u16string(challenge.begin(), challenge.end()),
            std::u16string(kPassPhrase.begin(), kPassPhrase.end())};
}

/** Takes every response and keeps none, as a writer that is never slow would. */
class DiscardingSink final : public IOtpSeriesSink {
public:
    bool OnOtpSeriesEntry(std::int32_t, std::uint64_t value) override
    {
        benchmark::DoNotOptimize(value);
        return true;
    }
};

/** One response, no observer: the chain that the other long cases are measured against. */
void LongChain(benchmark::State& state)
{
    for (auto _ : state) {
        OtpRequest request = LongRequest();
        const OtpResult result = CalculateOtp(request);
        benchmark::DoNotOptimize(result.response.data());
    }
    state.counters["per_pass"] = PerPass(OtpPassesDue(kLongCount));
}

/**
 * The same chain under quillet-cli's progress line, drawn to /dev/null on every
 * report: far more often than a terminal ever sees it, so the cost is a bound.
 */
void LongChainWithProgress(benchmark::State& state)
{
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    for (auto _ : state) {
        OtpRequest request = LongRequest();
        ChainProgress progress(sink, std::chrono::milliseconds(0), std::chrono::milliseconds(0));
        const OtpResult result = CalculateOtp(request, &progress);
        benchmark::DoNotOptimize(result.response.data());
    }
    close(sink);
    state.counters["per_pass"] = PerPass(OtpPassesDue(kLongCount));
}

/** Every response of that chain, walked back in pieces: about two chains' work. */
void LongList(benchmark::State& state)
{
    OtpSeriesOptions options;
    options.responses = kLongList;
    for (auto _ : state) {
        OtpRequest request = LongRequest();
        DiscardingSink sink;
        const OtpSeriesResult result = CalculateOtpSeries(request, options, sink);
        benchmark::DoNotOptimize(result.outcome);
    }
    state.counters["per_pass"] = PerPass(OtpPassesDue(kLongCount));
}

}  // namespace

void RegisterChainBenchmarks()
{
    RegisterMethod<COtpMd4Generator, OpensslMd4>("otp-md4");
    RegisterMethod<COtpMd5Generator, OpensslMd5>("otp-md5");
    RegisterMethod<COtpSha1Generator, OpensslSha1>("otp-sha1");
    RegisterMethod<COtpRmd160Generator, OpensslRmd160>("otp-rmd160");

    benchmark::RegisterBenchmark("series/otp-md5", Series<COtpMd5Generator>)
        ->RangeMultiplier(10)
        ->Range(1, 10'000)
        ->ArgName("responses")
        ->Repetitions(1)
        ->Unit(benchmark::kMillisecond);

    benchmark::RegisterBenchmark("long/otp-md5/chain", LongChain)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("long/otp-md5/progress", LongChainWithProgress)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("long/otp-md5/list", LongList)->Unit(benchmark::kMillisecond);
}

}  // namespace bench
