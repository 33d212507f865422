// The seed book's check of a pass phrase: kSeedBookCheckIterations rounds of
// PBKDF2-HMAC-SHA1 are meant to cost about 100 ms, so that the check is never a
// cheaper filter for guesses than an answer seen on the network. OpenSSL's
// PBKDF2 beside it shows what a guesser with a tuned SHA-1 would pay.
//
// Reading the book's text: a full book (1000 entries) and an over-long one of
// a hundred times as many lines, whose time per line should stay the same.

#include "bench/bench.h"

#include "book/seed_book.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <string>

namespace bench {
namespace {

const SeedBookSalt kSalt = {0x51, 0x75, 0x69, 0x6c, 0x6c, 0x65, 0x74, 0x20,
                            0x73, 0x65, 0x65, 0x64, 0x20, 0x62, 0x6f, 0x6f};
const std::string kPassPhrase = "A Quite Unguessable Pass";

void Quillet(benchmark::State& state)
{
    const ByteString passPhrase(kPassPhrase.begin(), kPassPhrase.end());
    for (auto _ : state)
        benchmark::DoNotOptimize(SeedBookCheck(passPhrase, kSalt));
}

void Openssl(benchmark::State& state)
{
    std::uint8_t key[2];
    for (auto _ : state) {
        PKCS5_PBKDF2_HMAC_SHA1(kPassPhrase.data(), int(kPassPhrase.size()), kSalt.data(), int(kSalt.size()),
                               int(kSeedBookCheckIterations), int(sizeof key), key);
        benchmark::DoNotOptimize(key);
    }
}

void Read(benchmark::State& state)
{
    std::string text = "quillet-seed-book 2\nsalt 0102030405060708090a0b0c0d0e0f10\n";
    for (std::int64_t i = 0; i < state.range(0); ++i)
        text += "otp-md5 se" + std::to_string(i) + " 98 1765600000 3fa1 c alice@host.example 0\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseSeedBook(text, kSalt));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

void RegisterSeedBookBenchmarks()
{
    benchmark::RegisterBenchmark("seed_book/check/quillet", Quillet)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("seed_book/check/openssl", Openssl)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("seed_book/read", Read)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
