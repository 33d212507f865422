// The two SHA-1 compressions: the portable reference and the one on the
// processor's SHA instructions. Both must give the published digests, and the
// accelerated one must agree with the reference on any state and block.

#include "digest/sha1_compress.h"
#include "tests/digest/digest_test_util.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Compress = void (*)(std::uint32_t* state, std::uint32_t* block);

enum class Path { Portable, ShaExtensions };

void CompressPortable(std::uint32_t* state, std::uint32_t* block)
{
    digest_detail::Sha1CompressPortable(state, block);
}

void CompressAccelerated(std::uint32_t* state, std::uint32_t* block)
{
    digest_detail::Sha1CompressShaExtensions(state, block);
}

Compress For(Path path) { return path == Path::Portable ? CompressPortable : CompressAccelerated; }

#define SKIP_WITHOUT_SHA_EXTENSIONS()                                                                               \
    if (!digest_detail::Sha1HasShaExtensions())                                                                     \
    GTEST_SKIP() << "this processor has no SHA instructions; only the portable compression runs here"

/** SHA-1 of `message` with FIPS 180-1 padding, every block through `compress`. */
std::string Sha1With(Compress compress, const std::vector<std::uint8_t>& message)
{
    std::vector<std::uint8_t> padded = message;
    padded.push_back(0x80);
    while (padded.size() % 64 != 56) {
        padded.push_back(0);
    }
    const std::uint64_t bits = std::uint64_t(message.size()) * 8;
    for (int shift = 56; shift >= 0; shift -= 8) {
        padded.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    std::uint32_t state[5] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    for (std::size_t at = 0; at < padded.size(); at += 64) {
        std::uint32_t block[16];
        for (int i = 0; i < 16; ++i) {
            const std::uint8_t* p = &padded[at + 4 * i];
            block[i] = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        }
        compress(state, block);
    }
    std::uint8_t digest[20];
    for (int i = 0; i < 20; ++i) {
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    }
    return quillet_test::ToHex(digest, 20);
}

void PrintTo(Path path, std::ostream* os) { *os << (path == Path::Portable ? "portable" : "SHA instructions"); }

std::vector<quillet_test::DigestVector> LoadSha1Vectors()
{
    std::vector<quillet_test::DigestVector> vectors = quillet_test::LoadDigestVectors();
    std::erase_if(vectors, [](const quillet_test::DigestVector& v) { return v.algorithm != "SHA-1"; });
    return vectors;
}

class Sha1CompressVectors : public testing::TestWithParam<std::tuple<Path, quillet_test::DigestVector>> {};

TEST_P(Sha1CompressVectors, GivesThePublishedDigest)
{
    const auto& [path, vector] = GetParam();
    if (path == Path::ShaExtensions) {
        SKIP_WITHOUT_SHA_EXTENSIONS();
    }
    EXPECT_EQ(Sha1With(For(path), quillet_test::ExpandMessage(vector.message)), vector.expected) << vector.message.substr(0, 40);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, Sha1CompressVectors,
                         testing::Combine(testing::Values(Path::Portable, Path::ShaExtensions),
                                          testing::ValuesIn(LoadSha1Vectors())),
                         [](const testing::TestParamInfo<Sha1CompressVectors::ParamType>& param) {
                             return std::string(std::get<0>(param.param) == Path::Portable ? "Portable"
                                                                                          : "ShaExtensions") +
                                    "_" + std::to_string(param.index);
                         });

TEST(Sha1CompressAgreement, AcceleratedMatchesPortableOnAnyStateAndBlock)
{
    SKIP_WITHOUT_SHA_EXTENSIONS();
    std::mt19937 random(180);
    // Extreme words first (every bit clear, every bit set, top bits alone), then random ones.
    std::vector<std::array<std::uint32_t, 21>> cases;
    for (const std::uint32_t fill : {0x00000000u, 0xffffffffu, 0x80000000u, 0x00000001u}) {
        std::array<std::uint32_t, 21> c;
        c.fill(fill);
        cases.push_back(c);
    }
    for (int i = 0; i < 2000; ++i) {
        std::array<std::uint32_t, 21> c;
        for (auto& w : c) {
            w = static_cast<std::uint32_t>(random());
        }
        cases.push_back(c);
    }

    for (const auto& c : cases) {
        std::uint32_t reference[5], accelerated[5], referenceBlock[16], acceleratedBlock[16];
        std::copy(c.begin(), c.begin() + 5, reference);
        std::copy(c.begin(), c.begin() + 5, accelerated);
        std::copy(c.begin() + 5, c.end(), referenceBlock);
        std::copy(c.begin() + 5, c.end(), acceleratedBlock);

        digest_detail::Sha1CompressPortable(reference, referenceBlock);
        digest_detail::Sha1CompressShaExtensions(accelerated, acceleratedBlock);

        ASSERT_TRUE(std::equal(reference, reference + 5, accelerated)) << "state " << std::hex << c[0] << " block " << c[5];
        // The accelerated path must not touch its block: callers may hand it read-only words.
        ASSERT_TRUE(std::equal(acceleratedBlock, acceleratedBlock + 16, c.begin() + 5));
    }
}

} // namespace
