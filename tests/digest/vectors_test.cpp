// Published digests of the four algorithms, each through one Update and
// through GetDigest and GetHexDigest.

#include "tests/digest/digest_test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quillet_test::DigestVector;
using quillet_test::ExpandMessage;
using quillet_test::LoadDigestVectors;

// Runs once per row that LoadDigestVectors returns; each row carries an algorithm name, a message
// spec that ExpandMessage turns into bytes, and the expected digest in hex.
class PublishedVector : public testing::TestWithParam<DigestVector> {};

TEST_P(PublishedVector, MatchesInOneUpdate)
{
    const DigestVector& v = GetParam();
    const std::vector<std::uint8_t> message = ExpandMessage(v.message);
    // WithDigest hands the engine for the row's algorithm to the generic lambda, so one body
    // checks every algorithm.
    quillet_test::WithDigest(v.algorithm, [&](auto& digest) {
        digest.Init();
        digest.Update(message.data(), static_cast<std::uint32_t>(message.size()));
        digest.Final();

        // Two hex characters per byte, so a 40-character expected string asks for a 20-byte
        // buffer, and GetDigest must report exactly that many bytes.
        std::vector<std::uint8_t> bytes(v.expected.size() / 2);
        ASSERT_EQ(digest.GetDigest(bytes.data(), static_cast<std::int32_t>(bytes.size())),
                  static_cast<std::int32_t>(bytes.size()));
        EXPECT_EQ(quillet_test::ToHex(bytes), v.expected);

        // One slot beyond the hex text for the terminator; the 'x' filler shows the last slot
        // really was written with '\0', and the returned count must include it.
        std::string hex(v.expected.size() + 1, 'x');
        ASSERT_EQ(digest.GetHexDigest(hex.data(), static_cast<std::int32_t>(hex.size())),
                  static_cast<std::int32_t>(hex.size()));
        EXPECT_EQ(hex.back(), '\0');
        hex.pop_back();
        EXPECT_EQ(hex, v.expected);
    });
}

INSTANTIATE_TEST_SUITE_P(DigestVectors, PublishedVector, testing::ValuesIn(LoadDigestVectors()),
                         [](const testing::TestParamInfo<DigestVector>& row) {
                             // Parameter names may not contain '-', so an "SHA-1" row at index 5
                             // is named "SHA_1_5".
                             std::string name = row.param.algorithm + "_" + std::to_string(row.index);
                             for (char& c : name) {
                                 if (c == '-') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(DigestVectors, FileHasEveryRow)
{
    // A truncated or unreadable file would otherwise pass with fewer cases.
    EXPECT_EQ(LoadDigestVectors().size(), 63u);
}

}  // namespace
