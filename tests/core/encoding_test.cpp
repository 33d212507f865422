/*
 * Checks the word encoding against fixed values. Encode turns folded 32-bit words into 11-bit
 * dictionary indices that end in a checksum, and GetOtpWord reduces any index onto the 2048-word
 * table. The table must match a word list file, and FoldDigest XORs a digest down to its first two
 * words. The tests write values as 64-bit numbers with x0 most significant, and FoldedWords
 * converts them into the byte-reversed halves the generator takes.
 */
#include "core_test_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// COtpGenerator is abstract; Encode is shared, so any generator will do.
WordList EncodeWords(const WordList& value, WordList indices = {})
{
    // Any concrete generator works here; this one only supplies a callable Encode.
    COtpMd5Generator generator;
    generator.Encode(value, indices);
    return indices;
}

/** (h0, h1) holding x0..x7, x0 in the low byte of h0. */
WordList FoldedWords(std::uint64_t bigEndian)
{
    // Reverses the four bytes of a half, so 0x01234567 becomes 0x67452301 and x0 = 0x01 sits in
    // the low byte.
    auto half = [](std::uint32_t w) { return (w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24); };
    return {half(std::uint32_t(bigEndian >> 32)), half(std::uint32_t(bigEndian))};
}

struct EncodeCase {
    const char* name;
    std::uint64_t value;  // x0..x7, x0 most significant
    WordList indices;
    const char* words;
};

class EncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTest, FoldedValueGivesIndicesAndWords)
{
    const EncodeCase& c = GetParam();
    const WordList indices = EncodeWords(FoldedWords(c.value));
    EXPECT_EQ(indices, c.indices);
    EXPECT_EQ(WordsOf(indices), c.words);
}

// With 64 bits, the last index holds 9 data bits above a 2-bit checksum. "lowestBit" gives 1<<2|1
// = 5. "highestBit" gives 1024 first and checksum 2. "ones" gives 0x1FF<<2 with checksum 0, which
// is 2044.
INSTANTIATE_TEST_SUITE_P(
    Table, EncodeTest,
    testing::Values(
        EncodeCase{"zero", 0, {0, 0, 0, 0, 0, 0}, "A A A A A A"},
        EncodeCase{
            "ones", 0xFFFFFFFFFFFFFFFFull, {2047, 2047, 2047, 2047, 2047, 2044}, "YOKE YOKE YOKE YOKE YOKE YEAR"},
        EncodeCase{"lowestBit", 1, {0, 0, 0, 0, 0, 5}, "A A A A A ADA"},
        EncodeCase{"highestBit", 0x8000000000000000ull, {1024, 0, 0, 0, 0, 2}, "FILE A A A A ACE"},
        EncodeCase{"mixed", 0x0123456789ABCDEFull, {9, 209, 719, 154, 1510, 1980}, "AIM HEW BLUM FED MITE WARM"}),
    [](const testing::TestParamInfo<EncodeCase>& row) { return row.param.name; });

TEST(Encode, AppendsBehindWhatTheListHolds)
{
    // The eight results are the two old entries followed by the six new indices.
    EXPECT_EQ(EncodeWords(FoldedWords(1), {7, 8}), (WordList{7, 8, 0, 0, 0, 0, 0, 5}));
}

TEST(Encode, EmptyValueAppendsNothing)
{
    EXPECT_EQ(EncodeWords({}, {3}), WordList{3});
}

TEST(Encode, ThreeWordsFillTheAccumulatorFourThrow)
{
    // 96 bits: nine indices, the last carrying 8 bits and the checksum.
    EXPECT_EQ(EncodeWords({0, 0, 1}).size(), 9u);
    // The single set bit in x11 lands in the last index, above a checksum of 1.
    EXPECT_EQ(EncodeWords({0, 0, 0x01000000}).back(), 0x001u << 3 | 1);

    WordList indices{42};
    try {
        COtpMd4Generator().Encode({0, 0, 0, 0}, indices);
        FAIL() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid bitset<N> position");
    }
    // After the throw, the list still holds only its earlier entry.
    EXPECT_EQ(indices, WordList{42});
}

struct WordCase {
    std::int32_t index;
    const char16_t* word;
};

class GetOtpWordTest : public testing::TestWithParam<WordCase> {};

TEST_P(GetOtpWordTest, ReducesToTheTable)
{
    EXPECT_EQ(std::u16string(GetOtpWord(GetParam().index)), GetParam().word) << GetParam().index;
}

// Indices are reduced to their low 11 bits, so 2048, -2048 and INT_MIN give A, while -1, 4095 and
// INT_MAX give YOKE.
INSTANTIATE_TEST_SUITE_P(Table, GetOtpWordTest,
                         testing::Values(WordCase{0, u"A"}, WordCase{570, u"YOU"}, WordCase{571, u"ABED"},
                                         WordCase{2047, u"YOKE"}, WordCase{2048, u"A"}, WordCase{4095, u"YOKE"},
                                         WordCase{-1, u"YOKE"}, WordCase{-2048, u"A"}, WordCase{INT_MIN, u"A"},
                                         WordCase{INT_MAX, u"YOKE"}));

TEST(Dictionary, MatchesTheRfcListInOrder)
{
    std::ifstream in(QUILLET_TEST_DATA "/rfc2289-words.txt");
    ASSERT_TRUE(in) << "cannot open the word list";
    std::string line;
    std::int32_t index = 0;
    while (std::getline(in, line)) {
        // Stops the loop before a 2049th line would read past the table.
        ASSERT_LT(index, 2048);
        EXPECT_EQ(Narrow(g_otpDictionary[index]), line) << index;
        ++index;
    }
    EXPECT_EQ(index, 2048);
}

struct FoldCase {
    const char* name;
    std::int32_t count;
    std::vector<std::uint32_t> expected;
};

class FoldDigestTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldDigestTest, FoldsFourOrFiveWordsOnly)
{
    std::vector<std::uint32_t> words{0x11111111, 0x22222222, 0x44444444, 0x88888888, 0x0F0F0F0F, 0xABCDEF01};
    FoldDigest(words.data(), GetParam().count);
    EXPECT_EQ(words, GetParam().expected);
}

// Four words XOR words 2 and 3 into words 0 and 1 (0x11111111^0x44444444 = 0x55555555). Five words
// also XOR word 4 into word 0, which gives 0x5A5A5A5A. Three or six words leave every word
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, FoldDigestTest,
    testing::Values(FoldCase{"four", 4, {0x55555555, 0xAAAAAAAA, 0x44444444, 0x88888888, 0x0F0F0F0F, 0xABCDEF01}},
                    FoldCase{"five", 5, {0x5A5A5A5A, 0xAAAAAAAA, 0x44444444, 0x88888888, 0x0F0F0F0F, 0xABCDEF01}},
                    FoldCase{"three", 3, {0x11111111, 0x22222222, 0x44444444, 0x88888888, 0x0F0F0F0F, 0xABCDEF01}},
                    FoldCase{"six", 6, {0x11111111, 0x22222222, 0x44444444, 0x88888888, 0x0F0F0F0F, 0xABCDEF01}}),
    [](const testing::TestParamInfo<FoldCase>& row) { return row.param.name; });

}  // namespace
