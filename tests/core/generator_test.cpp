/*
 * Checks the one-time-password generators from two sides: the RFC 2289 Appendix C rows from
 * LoadRfcVectors, and a reference built here from the digest classes alone. FoldOnce hashes a
 * message once and folds the digest to eight bytes. GeneratorTest compares each method's chain
 * function, Generate and checkpoint walk with that reference, pass by pass. RecordingObserver logs
 * the progress reports a chain makes and can ask it to stop at a chosen pass. The last part checks
 * that each method index and fold order finds the expected generator class, digest and chain
 * functions, and that indices outside 0 to 3 find nothing.
 */
#include "core_test_util.h"
#include "rfc2289_vectors.h"

#include "core/otp.h"
#include "digest/digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// RFC 2289 Appendix C

using RfcRow = quillet_test::RfcVector;
using quillet_test::LoadRfcVectors;

// Position of `name` in kOtpMethodNames, so a method name gives the index the generators take; a
// name not in the array gives the array's length, one past the last index.
std::int32_t MethodIndex(const std::string& name)
{
    // The iterator difference is a ptrdiff_t, narrowed here to the int32 method index.
    return static_cast<std::int32_t>(std::find(std::begin(kOtpMethodNames), std::end(kOtpMethodNames), name)
                                     - std::begin(kOtpMethodNames));
}

// One instance per row of LoadRfcVectors; each row holds method name, count, seed, pass phrase and
// the expected hex and words.
class RfcVectorTest : public testing::TestWithParam<RfcRow> {};

// The RFC's own order: for otp-sha1 the RFC generator, for the others their plain one.
TEST_P(RfcVectorTest, HexAndWords)
{
    const RfcRow& row = GetParam();
    const std::int32_t method = MethodIndex(row.method);
    const auto generator = CreateOtpGenerator(method, OtpFoldOrder::RfcSha1);
    ASSERT_NE(generator, nullptr) << row.method;
    WordList indices, folded;
    // Generate yields the six word indices, compared with the row's words below.
    generator->Generate(row.count, Bytes(row.seed), Bytes(row.passPhrase), indices);
    const OtpChain chain = FindOtpChain(method, OtpFoldOrder::RfcSha1);
    // Keeping one pass leaves only the two 32-bit halves of the last pass, which is why exactly
    // two words are asserted next; FoldedHex spells them as the row's hex.
    ASSERT_TRUE(chain(row.count, Bytes(row.seed), Bytes(row.passPhrase), 1, folded, nullptr));
    ASSERT_EQ(folded.size(), 2u);
    EXPECT_EQ(FoldedHex(folded[0], folded[1]), row.hex);
    EXPECT_EQ(WordsOf(indices), row.words);
}

INSTANTIATE_TEST_SUITE_P(AppendixC, RfcVectorTest, testing::ValuesIn(LoadRfcVectors()),
                         [](const testing::TestParamInfo<RfcRow>& row) {
                             // Drops the four-letter "otp-" prefix and appends the row's index, so
                             // an otp-sha1 row at index 5 becomes "sha1_5" and names stay unique.
                             return row.param.method.substr(4) + "_" + std::to_string(row.index);
                         });

TEST(OtpSha1Generator, FirstPassIsTheRfcValueWithEachHalfReversed)
{
    int checked = 0;
    for (const RfcRow& row : LoadRfcVectors()) {
        // Only the otp-sha1 rows at count 0, a single pass.
        if (row.method != "otp-sha1" || row.count != 0)
            continue;
        WordList folded;
        ASSERT_TRUE(COtpSha1Generator::GenerateChain(0, Bytes(row.seed), Bytes(row.passPhrase), 1, folded, nullptr));
        const std::string hex = FoldedHex(folded[0], folded[1]);
        std::string swapped;
        // Takes the hex-digit pairs of bytes 3, 2, 1, 0, 7, 6, 5, 4 in that order:
        // "0011223344556677" becomes "3322110077665544".
        for (const int byte : {3, 2, 1, 0, 7, 6, 5, 4})
            swapped += hex.substr(2 * byte, 2);
        EXPECT_EQ(swapped, row.hex) << row.passPhrase;
        ++checked;
    }
    // Without this count a vector file lacking such rows would let the loop check nothing; three
    // rows are expected.
    EXPECT_EQ(checked, 3);
}

// ---------------------------------------------------------------------------
// The chain, checked against the digests directly for all methods

using FoldedBytes = std::array<std::uint8_t, 8>;

// Reference for one pass: hashes `message` and XORs byte i with byte i + 8; a 20-byte digest also
// XORs bytes 16 to 19 into the first four, so x[0] = d[0]^d[8]^d[16] while x[4] = d[4]^d[12].
// kSwapHalves afterwards reverses each four-byte half, the RFC's SHA-1 order.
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
    std::int32_t method;
    OtpFoldOrder order;
    std::function<FoldedBytes(const ByteString&)> foldOnce;
};

/** Reports every call; says stop at pass `stopAt`. */
class RecordingObserver final : public IChainObserver {
public:
    // With the default 0 no report asks for a stop, since the reports these tests see start at
    // pass 1.
    explicit RecordingObserver(std::uint64_t stopAt = 0) : m_stopAt(stopAt) {}
    bool OnChainProgress(std::uint64_t done, std::uint64_t) override
    {
        reports.push_back(done);
        return done != m_stopAt;
    }
    std::vector<std::uint64_t> reports;

private:
    std::uint64_t m_stopAt;
};

class GeneratorTest : public testing::TestWithParam<MethodCase> {
protected:
    std::unique_ptr<COtpGenerator> Create() const { return CreateOtpGenerator(GetParam().method, GetParam().order); }
    bool Chain(std::int32_t count, const ByteString& seed, const ByteString& passPhrase, std::uint32_t keep,
               WordList& folded, IChainObserver* observer = nullptr) const
    {
        return FindOtpChain(GetParam().method, GetParam().order)(count, seed, passPhrase, keep, folded, observer);
    }
    // The last pass of `count` as eight bytes: byte i comes from bits 8*(i%4) of word i/4, so a
    // first word of 0x44332211 gives bytes 11, 22, 33, 44.
    FoldedBytes Folded(std::int32_t count, const ByteString& seed, const ByteString& passPhrase) const
    {
        WordList folded;
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(Chain(count, seed, passPhrase, 1, folded));
        FoldedBytes x{};
        for (int i = 0; i < 8; ++i)
            x[i] = std::uint8_t(folded.at(i / 4) >> (8 * (i % 4)));
        return x;
    }
    WordList Indices(std::int32_t count, const ByteString& seed, const ByteString& passPhrase) const
    {
        WordList indices;
        Create()->Generate(count, seed, passPhrase, indices);
        return indices;
    }
};

TEST_P(GeneratorTest, FirstPassFoldsTheDigestOfLowerSeedAndPassPhrase)
{
    // The seed is lower-cased and joined to the pass phrase with nothing between; the pass phrase
    // keeps its case.
    EXPECT_EQ(Folded(0, Bytes("SeEd42"), Bytes("Pass Phrase")), GetParam().foldOnce(Bytes("seed42Pass Phrase")));
    // Empty seed and pass phrase hash the empty message.
    EXPECT_EQ(Folded(0, {}, {}), GetParam().foldOnce({}));
    // Bytes 0x80-0xFF are no letters here: they reach the digest as typed.
    EXPECT_EQ(Folded(0, ByteString{0xC4, 'Q', 0xFF, 0x80}, Bytes("p")),
              GetParam().foldOnce(ByteString{0xC4, 'q', 0xFF, 0x80, 'p'}));
}

TEST_P(GeneratorTest, EachCountAddsOnePassOverTheFoldedBytes)
{
    // Count n is n + 1 passes, so count n + 1 is one more fold over count n's eight bytes; 0, 1
    // and 99 check the first passes and a later one.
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
    // Each count below zero gives the same single pass as count 0, down to INT32_MIN.
    for (const std::int32_t count : {-1, -100, INT32_MIN})
        EXPECT_EQ(Indices(count, Bytes("seed"), Bytes("pass phrase")), once) << count;
}

TEST_P(GeneratorTest, InputRules)
{
    const WordList base = Indices(5, Bytes("seed"), Bytes("pass phrase"));
    EXPECT_EQ(Indices(5, Bytes("SEED"), Bytes("pass phrase")), base) << "seed case";
    EXPECT_NE(Indices(5, Bytes("seed"), Bytes("Pass phrase")), base) << "pass-phrase case";
    // Seed and pass phrase are concatenated as bytes, so moving "ed" from one to the other changes
    // nothing.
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
    Create()->Generate(3, seed, passPhrase, indices);
    // The two old entries plus six new word indices.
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
    ASSERT_TRUE(Chain(4, Bytes("s"), Bytes("p"), 3, folded));
    WordList expected;
    // Expected order is the highest count first: count 4, then 3, then 2, two words each.
    for (const std::int32_t count : {4, 3, 2}) {
        const FoldedBytes x = Folded(count, Bytes("s"), Bytes("p"));
        // x[3] is widened to 32 bits before the shift by 24, since the promoted int would overflow
        // for bytes of 0x80 and above.
        expected.push_back(x[0] | x[1] << 8 | x[2] << 16 | std::uint32_t(x[3]) << 24);
        expected.push_back(x[4] | x[5] << 8 | x[6] << 16 | std::uint32_t(x[7]) << 24);
    }
    EXPECT_EQ(folded, expected);

    // More kept than passes: all of them, down to count 0.
    folded.assign({1});
    ASSERT_TRUE(Chain(2, Bytes("s"), Bytes("p"), 10, folded));
    // Count 2 is three passes, so asking for 10 keeps all three pairs behind the one word already
    // there: 1 + 6 words.
    EXPECT_EQ(folded.size(), 1u + 2 * 3);
}

TEST_P(GeneratorTest, ObserverSeesEachReportAndChangesNoValue)
{
    constexpr std::uint64_t every = IChainObserver::kChainReportEvery;
    // The kept passes reach back over a report, so both fall on the same passes.
    const auto count = static_cast<std::int32_t>(every + 1);
    WordList plain, watched{5};
    ASSERT_TRUE(Chain(count, Bytes("s"), Bytes("p"), 4, plain));
    RecordingObserver observer;
    ASSERT_TRUE(Chain(count, Bytes("s"), Bytes("p"), 4, watched, &observer));
    WordList expected{5};
    expected.insert(expected.end(), plain.begin(), plain.end());
    EXPECT_EQ(watched, expected);
    // Reports come every kChainReportEvery passes and at the final pass, here every and every + 2.
    EXPECT_EQ(observer.reports, (std::vector<std::uint64_t>{every, every + 2}));
}

TEST_P(GeneratorTest, StoppedChainLeavesTheListAsItWas)
{
    for (const std::uint64_t stopAt : {std::uint64_t(1), IChainObserver::kChainReportEvery}) {
        RecordingObserver observer(stopAt);
        WordList folded{7, 9};
        // Count 0 is one pass whose only report is pass 1; count 20000 reaches the periodic report
        // at kChainReportEvery first. Either way the observer's false makes the chain return false
        // and append nothing.
        EXPECT_FALSE(Chain(stopAt == 1 ? 0 : 20000, Bytes("s"), Bytes("p"), 3, folded, &observer)) << stopAt;
        EXPECT_EQ(folded, (WordList{7, 9})) << stopAt;
        EXPECT_EQ(observer.reports, std::vector<std::uint64_t>{stopAt}) << "the chain went on after a stop";
    }
}

TEST_P(GeneratorTest, WalkKeepsEveryStrideAndResumesWithoutThePassPhrase)
{
    // The kept passes of a count of 40 (41 passes), from the chain that keeps them all.
    WordList all;
    // Count 40 is 41 passes; keeping 41 keeps them all, highest first, so pass p sits at pair 41 -
    // p and pass 41 is pair 0.
    ASSERT_TRUE(Chain(40, Bytes("s"), Bytes("p"), 41, all));
    const auto pairOfPass = [&all](std::uint64_t pass) {
        return WordList{all[2 * (41 - pass)], all[2 * (41 - pass) + 1]};
    };

    const OtpChainWalk walk = FindOtpChainWalk(GetParam().method, GetParam().order);
    std::uint32_t kept[2 * 4] = {};
    // With 3, 7 and 4 the walk keeps four pairs, at passes 3, 10, 17 and 24, stride 7 apart,
    // written highest first into `kept`.
    ASSERT_TRUE(walk.checkpoints(40, Bytes("s"), Bytes("p"), 3, 7, 4, kept, nullptr));
    for (int i = 0; i < 4; ++i) {
        // Passes 24, 17, 10, 3: the highest first.
        EXPECT_EQ((WordList{kept[2 * i], kept[2 * i + 1]}), pairOfPass(24 - 7 * i)) << i;
    }

    std::uint32_t next[2 * 17] = {};
    // Goes on from kept's first pair, pass 24, with no seed or pass phrase: 17 further passes, 25
    // to 41, one pair each.
    walk.resume(kept, 17, next);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ((WordList{next[2 * i], next[2 * i + 1]}), pairOfPass(25 + i)) << i;
}

// Each method with its plain byte order, plus otp-sha1 again in the RFC order, whose reference
// swaps the halves.
INSTANTIATE_TEST_SUITE_P(
    Methods, GeneratorTest,
    testing::Values(MethodCase{"md4", kOtpMd4Method, OtpFoldOrder::DigestBytes, FoldOnce<CMD4Digest>},
                    MethodCase{"md5", kOtpMd5Method, OtpFoldOrder::DigestBytes, FoldOnce<CMD5Digest>},
                    MethodCase{"sha1", kOtpSha1Method, OtpFoldOrder::DigestBytes, FoldOnce<CSHA1Digest>},
                    MethodCase{"rmd160", kOtpRmd160Method, OtpFoldOrder::DigestBytes, FoldOnce<CRIPEMD160Digest>},
                    MethodCase{"sha1Rfc", kOtpSha1Method, OtpFoldOrder::RfcSha1, FoldOnce<CSHA1Digest, true>}),
    [](const testing::TestParamInfo<MethodCase>& row) { return row.param.name; });

// Each generator is COtpGenerator's three slots and nothing more: no data, no second table.
template <class... TGenerators>
constexpr bool kAllPlainGenerators =
    ((std::is_base_of_v<COtpGenerator,
                        TGenerators> && std::is_final_v<TGenerators> && sizeof(TGenerators) == sizeof(COtpGenerator))
     && ...);
static_assert(kAllPlainGenerators<COtpMd4Generator, COtpMd5Generator, COtpSha1Generator, COtpRmd160Generator,
                                  COtpSha1RfcGenerator>);

/** The table's row for `method` and `order`, and every way in that goes through it. */
template <class TGenerator, class TDigest>
void ExpectMethod(std::int32_t method, OtpFoldOrder order, OtpFoldOrder fold)
{
    // `order` is the order asked for, `fold` the order the found row must report; they differ
    // where the RFC order falls back to the plain one.
    const OtpMethod* row = FindOtpMethod(method, order);
    ASSERT_NE(row, nullptr) << method;
    EXPECT_STREQ(row->name, kOtpMethodNames[method]);
    EXPECT_STREQ(row->digest, TDigest().GetName());
    EXPECT_EQ(row->fold, fold) << method;
    EXPECT_NE(dynamic_cast<TGenerator*>(CreateOtpGenerator(method, order).get()), nullptr) << method;
    // The chain and walk lookups must give TGenerator's own static functions.
    EXPECT_EQ(FindOtpChain(method, order), &TGenerator::GenerateChain) << method;
    EXPECT_EQ(FindOtpChainWalk(method, order).checkpoints, &TGenerator::GenerateCheckpoints) << method;
    EXPECT_EQ(FindOtpChainWalk(method, order).resume, &TGenerator::ResumeChain) << method;
}

TEST(CreateOtpGenerator, KnowsMethodsZeroToThreeOnly)
{
    constexpr OtpFoldOrder plain = OtpFoldOrder::DigestBytes, rfc = OtpFoldOrder::RfcSha1;
    ExpectMethod<COtpMd4Generator, CMD4Digest>(0, plain, plain);
    ExpectMethod<COtpMd5Generator, CMD5Digest>(1, plain, plain);
    ExpectMethod<COtpSha1Generator, CSHA1Digest>(2, plain, plain);
    ExpectMethod<COtpRmd160Generator, CRIPEMD160Digest>(3, plain, plain);
    // The RFC's order is otp-sha1's alone.
    ExpectMethod<COtpSha1RfcGenerator, CSHA1Digest>(2, rfc, rfc);
    // Asking md5 or rmd160 for the RFC order finds their plain generators, which report the plain
    // fold.
    ExpectMethod<COtpMd5Generator, CMD5Digest>(1, rfc, plain);
    ExpectMethod<COtpRmd160Generator, CRIPEMD160Digest>(3, rfc, plain);
    // Indices outside 0 to 3, both int32 ends included, find nothing from any of the three lookups
    // in either order.
    for (const std::int32_t method : {-1, 4, INT32_MIN, INT32_MAX}) {
        for (const OtpFoldOrder order : {plain, rfc}) {
            EXPECT_EQ(FindOtpMethod(method, order), nullptr) << method;
            EXPECT_EQ(CreateOtpGenerator(method, order), nullptr) << method;
            EXPECT_EQ(FindOtpChain(method, order), nullptr) << method;
        }
    }
}

}  // namespace
