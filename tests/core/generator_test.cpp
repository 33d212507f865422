#include "core_test_util.h"
#include "rfc2289_vectors.h"

#include "digest/digest.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// RFC 2289 Appendix C

using RfcRow = quillet_test::RfcVector;
using quillet_test::LoadRfcVectors;

/** The generator the RFC's own vectors of a method follow. */
std::unique_ptr<COtpGenerator> RfcGenerator(const std::string& method)
{
    if (method == "otp-md4")
        return std::make_unique<COtpMd4Generator>();
    if (method == "otp-md5")
        return std::make_unique<COtpMd5Generator>();
    return std::make_unique<COtpSha1RfcGenerator>();
}

class RfcVectorTest : public testing::TestWithParam<RfcRow> {};

TEST_P(RfcVectorTest, HexAndWords)
{
    const RfcRow& row = GetParam();
    const auto generator = RfcGenerator(row.method);
    WordList indices, folded;
    generator->Generate(row.count, Bytes(row.seed), Bytes(row.passPhrase), indices);
    ASSERT_TRUE(generator->GenerateChain(row.count, Bytes(row.seed), Bytes(row.passPhrase), 1, folded, nullptr));
    ASSERT_EQ(folded.size(), 2u);
    EXPECT_EQ(FoldedHex(folded[0], folded[1]), row.hex);
    EXPECT_EQ(WordsOf(indices), row.words);
}

INSTANTIATE_TEST_SUITE_P(AppendixC, RfcVectorTest, testing::ValuesIn(LoadRfcVectors()),
                         [](const testing::TestParamInfo<RfcRow>& row) {
                             return row.param.method.substr(4) + "_" + std::to_string(row.index);
                         });

TEST(OtpSha1Generator, FirstPassIsTheRfcValueWithEachHalfReversed)
{
    int checked = 0;
    for (const RfcRow& row : LoadRfcVectors()) {
        if (row.method != "otp-sha1" || row.count != 0)
            continue;
        WordList folded;
        ASSERT_TRUE(COtpSha1Generator().GenerateChain(0, Bytes(row.seed), Bytes(row.passPhrase), 1, folded, nullptr));
        const std::string hex = FoldedHex(folded[0], folded[1]);
        std::string swapped;
        for (const int byte : {3, 2, 1, 0, 7, 6, 5, 4})
            swapped += hex.substr(2 * byte, 2);
        EXPECT_EQ(swapped, row.hex) << row.passPhrase;
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

// ---------------------------------------------------------------------------
// The chain, checked against the digests directly for all methods

using FoldedBytes = std::array<std::uint8_t, 8>;

template <class TDigest, bool kSwapHalves = false>
FoldedBytes FoldOnce(const ByteString& message)
{
    TDigest digest;
    digest.Init();
    digest.Update(message.data(), static_cast<std::uint32_t>(message.size()));
    digest.Final();
    const std::uint8_t* d = digest.DigestBytes();
    FoldedBytes x{};
    for (int i = 0; i < 8; ++i) {
        x[i] = d[i] ^ d[i + 8];
        if (TDigest::kDigestSize == 20 && i < 4)
            x[i] ^= d[i + 16];
    }
    if (kSwapHalves)
        x = {x[3], x[2], x[1], x[0], x[7], x[6], x[5], x[4]};
    return x;
}

struct MethodCase {
    const char* name;
    std::function<std::unique_ptr<COtpGenerator>()> create;
    std::function<FoldedBytes(const ByteString&)> foldOnce;
};

class GeneratorTest : public testing::TestWithParam<MethodCase> {
protected:
    FoldedBytes Folded(std::int32_t count, const ByteString& seed, const ByteString& passPhrase) const
    {
        WordList folded;
        EXPECT_TRUE(GetParam().create()->GenerateChain(count, seed, passPhrase, 1, folded, nullptr));
        FoldedBytes x{};
        for (int i = 0; i < 8; ++i)
            x[i] = std::uint8_t(folded.at(i / 4) >> (8 * (i % 4)));
        return x;
    }
    WordList Indices(std::int32_t count, const ByteString& seed, const ByteString& passPhrase) const
    {
        WordList indices;
        GetParam().create()->Generate(count, seed, passPhrase, indices);
        return indices;
    }
};

TEST_P(GeneratorTest, FirstPassFoldsTheDigestOfLowerSeedAndPassPhrase)
{
    EXPECT_EQ(Folded(0, Bytes("SeEd42"), Bytes("Pass Phrase")), GetParam().foldOnce(Bytes("seed42Pass Phrase")));
    EXPECT_EQ(Folded(0, {}, {}), GetParam().foldOnce({}));
    // Bytes 0x80-0xFF are no letters here: they reach the digest as typed.
    EXPECT_EQ(Folded(0, ByteString{0xC4, 'Q', 0xFF, 0x80}, Bytes("p")),
              GetParam().foldOnce(ByteString{0xC4, 'q', 0xFF, 0x80, 'p'}));
}

TEST_P(GeneratorTest, EachCountAddsOnePassOverTheFoldedBytes)
{
    for (const std::int32_t count : {0, 1, 99}) {
        const FoldedBytes before = Folded(count, Bytes("ke1234"), Bytes("secret words"));
        EXPECT_EQ(Folded(count + 1, Bytes("ke1234"), Bytes("secret words")),
                  GetParam().foldOnce(ByteString(before.begin(), before.end())))
            << count;
    }
}

TEST_P(GeneratorTest, ZeroAndNegativeCountsAreOnePass)
{
    const WordList once = Indices(0, Bytes("seed"), Bytes("pass phrase"));
    for (const std::int32_t count : {-1, -100, INT32_MIN})
        EXPECT_EQ(Indices(count, Bytes("seed"), Bytes("pass phrase")), once) << count;
}

TEST_P(GeneratorTest, InputRules)
{
    const WordList base = Indices(5, Bytes("seed"), Bytes("pass phrase"));
    EXPECT_EQ(Indices(5, Bytes("SEED"), Bytes("pass phrase")), base) << "seed case";
    EXPECT_NE(Indices(5, Bytes("seed"), Bytes("Pass phrase")), base) << "pass-phrase case";
    EXPECT_EQ(Indices(5, Bytes("se"), Bytes("edpass phrase")), base) << "no separator";
    // A C-string copy would stop at the NUL.
    EXPECT_NE(Indices(5, Bytes("seed"), ByteString{'a', 0, 'b'}), Indices(5, Bytes("seed"), Bytes("a")));
    // Only A-Z are lower-cased: a Latin-1 capital must not meet its small letter.
    EXPECT_NE(Indices(5, ByteString{0xC4}, Bytes("x")), Indices(5, ByteString{0xE4}, Bytes("x")));
}

TEST_P(GeneratorTest, GenerateLeavesItsInputsAndAppends)
{
    const ByteString seed = Bytes("MixedSeed");
    const ByteString passPhrase = Bytes("pass phrase");
    WordList indices{7, 9};
    GetParam().create()->Generate(3, seed, passPhrase, indices);
    ASSERT_EQ(indices.size(), 8u);
    EXPECT_EQ(indices[0], 7u);
    EXPECT_EQ(indices[1], 9u);
    EXPECT_EQ(WordList(indices.begin() + 2, indices.end()), Indices(3, seed, passPhrase));
    EXPECT_EQ(seed, Bytes("MixedSeed"));
    EXPECT_EQ(passPhrase, Bytes("pass phrase"));
}

TEST_P(GeneratorTest, ChainKeepsTheLastPassesHighestFirst)
{
    WordList folded;
    ASSERT_TRUE(GetParam().create()->GenerateChain(4, Bytes("s"), Bytes("p"), 3, folded, nullptr));
    WordList expected;
    for (const std::int32_t count : {4, 3, 2}) {
        const FoldedBytes x = Folded(count, Bytes("s"), Bytes("p"));
        expected.push_back(x[0] | x[1] << 8 | x[2] << 16 | std::uint32_t(x[3]) << 24);
        expected.push_back(x[4] | x[5] << 8 | x[6] << 16 | std::uint32_t(x[7]) << 24);
    }
    EXPECT_EQ(folded, expected);

    // More kept than passes: all of them, down to count 0.
    folded.assign({1});
    ASSERT_TRUE(GetParam().create()->GenerateChain(2, Bytes("s"), Bytes("p"), 10, folded, nullptr));
    EXPECT_EQ(folded.size(), 1u + 2 * 3);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, GeneratorTest,
    testing::Values(MethodCase{"md4", [] { return CreateOtpGenerator(0); }, FoldOnce<CMD4Digest>},
                    MethodCase{"md5", [] { return CreateOtpGenerator(1); }, FoldOnce<CMD5Digest>},
                    MethodCase{"sha1", [] { return CreateOtpGenerator(2); }, FoldOnce<CSHA1Digest>},
                    MethodCase{"rmd160", [] { return CreateOtpGenerator(3); }, FoldOnce<CRIPEMD160Digest>},
                    MethodCase{"sha1Rfc", [] { return std::make_unique<COtpSha1RfcGenerator>(); },
                               FoldOnce<CSHA1Digest, true>}),
    [](const testing::TestParamInfo<MethodCase>& row) { return row.param.name; });

TEST(CreateOtpGenerator, KnowsMethodsZeroToThreeOnly)
{
    EXPECT_NE(dynamic_cast<COtpMd4Generator*>(CreateOtpGenerator(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<COtpMd5Generator*>(CreateOtpGenerator(1).get()), nullptr);
    EXPECT_NE(dynamic_cast<COtpSha1Generator*>(CreateOtpGenerator(2).get()), nullptr);
    EXPECT_NE(dynamic_cast<COtpRmd160Generator*>(CreateOtpGenerator(3).get()), nullptr);
    for (const std::int32_t method : {-1, 4, INT32_MIN, INT32_MAX})
        EXPECT_EQ(CreateOtpGenerator(method), nullptr) << method;
}

} // namespace
