// Each digest's throughput over one 1 MiB message, ours against OpenSSL's.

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

constexpr std::size_t kMessageSize = std::size_t(1) << 20;

const std::vector<std::uint8_t>& Message()
{
    static const std::vector<std::uint8_t> message = [] {
        std::vector<std::uint8_t> bytes(kMessageSize);
        std::mt19937 random(2289);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        return bytes;
    }();
    return message;
}

template <class TDigest, class H>
void Quillet(benchmark::State& state)
{
    const auto& message = Message();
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

template <class H>
void Openssl(benchmark::State& state)
{
    const auto& message = Message();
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

template <class TDigest, class H>
void RegisterDigest(const std::string& name)
{
    benchmark::RegisterBenchmark(("digest_1MiB/" + name + "/quillet").c_str(), Quillet<TDigest, H>)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("digest_1MiB/" + name + "/openssl").c_str(), Openssl<H>)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

void RegisterDigestBenchmarks()
{
    RegisterDigest<CMD4Digest, OpensslMd4>("MD4");
    RegisterDigest<CMD5Digest, OpensslMd5>("MD5");
    RegisterDigest<CSHA1Digest, OpensslSha1>("SHA-1");
    RegisterDigest<CRIPEMD160Digest, OpensslRmd160>("RIPEMD-160");
}

} // namespace bench
