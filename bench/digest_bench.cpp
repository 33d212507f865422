// Each digest's throughput over one message of 1 MiB, which stays in the
// processor's caches, and of 64 MiB, which streams from memory; ours against
// OpenSSL's.

#include "bench/bench.h"
#include "bench/openssl_hashes.h"

#include "digest/digest.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;

template <std::size_t kSize>
const std::vector<std::uint8_t>& Message()
{
    static const std::vector<std::uint8_t> message = [] {
        std::vector<std::uint8_t> bytes(kSize);
        std::mt19937 random(2289);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        return bytes;
    }();
    return message;
}

template <class TDigest, class H, std::size_t kSize>
void Quillet(benchmark::State& state)
{
    const auto& message = Message<kSize>();
    {
        // Both sides must digest the message to the same bytes, or the race is void.
        TDigest digest;
        digest.Init();
        digest.Update(message.data(), static_cast<std::uint32_t>(message.size()));
        digest.Final();
        typename H::Context context;
        std::uint8_t theirs[H::kSize];
        H::Init(&context);
        H::Update(&context, message.data(), message.size());
        H::Final(theirs, &context);
        if (std::memcmp(digest.DigestBytes(), theirs, H::kSize) != 0) {
            state.SkipWithError("our digest and OpenSSL's differ");
            return;
        }
    }
    TDigest digest;
    for (auto _ : state) {
        digest.Init();
        digest.Update(message.data(), static_cast<std::uint32_t>(message.size()));
        digest.Final();
        benchmark::DoNotOptimize(digest.DigestBytes());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(message.size()));
}

template <class H, std::size_t kSize>
void Openssl(benchmark::State& state)
{
    const auto& message = Message<kSize>();
    typename H::Context context;
    std::uint8_t digest[H::kSize];
    for (auto _ : state) {
        H::Init(&context);
        H::Update(&context, message.data(), message.size());
        H::Final(digest, &context);
        benchmark::DoNotOptimize(digest);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(message.size()));
}

template <class TDigest, class H, std::size_t kSize>
void RegisterSize(const std::string& family, const std::string& name)
{
    benchmark::RegisterBenchmark((family + name + "/quillet").c_str(), Quillet<TDigest, H, kSize>)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((family + name + "/openssl").c_str(), Openssl<H, kSize>)
        ->Unit(benchmark::kMicrosecond);
}

template <class TDigest, class H>
void RegisterDigest(const std::string& name)
{
    RegisterSize<TDigest, H, kMiB>("digest_1MiB/", name);
    RegisterSize<TDigest, H, 64 * kMiB>("digest_64MiB/", name);
}

}  // namespace

void RegisterDigestBenchmarks()
{
    RegisterDigest<CMD4Digest, OpensslMd4>("MD4");
    RegisterDigest<CMD5Digest, OpensslMd5>("MD5");
    RegisterDigest<CSHA1Digest, OpensslSha1>("SHA-1");
    RegisterDigest<CRIPEMD160Digest, OpensslRmd160>("RIPEMD-160");
}

}  // namespace bench
