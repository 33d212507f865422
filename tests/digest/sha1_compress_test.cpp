// The two SHA-1 compressions: the portable reference and the one on the
// processor's SHA instructions, each in its two forms (a block of words at a
// time, and whole blocks of message bytes in one call). All must give the
// published digests, and the accelerated one must agree with the reference on
// any state and block.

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

enum class Path { Portable, ShaExtensions };

/** One block of words per call, as Transform runs it, or every block of bytes in one call, as TransformBlocks does. */
enum class Feed { Words, Bytes };

#define SKIP_WITHOUT_SHA_EXTENSIONS()                                                                                  \
    if (!digest_detail::Sha1HasShaExtensions())                                                                        \
    GTEST_SKIP() << "this processor has no SHA instructions; only the portable compression runs here"

/** The sixteen words of the block at `bytes`, read big-endian. */
std::array<std::uint32_t, 16> BlockWords(const std::uint8_t* bytes)
{
    std::array<std::uint32_t, 16> words;
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t* p = bytes + 4 * i;
        words[i] = std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }
    return words;
}

/** Compresses the `blocks` blocks at `bytes` into `state` through one path in one form. */
void Compress(Path path, Feed feed, std::uint32_t* state, const std::uint8_t* bytes, std::size_t blocks)
{
    if (feed == Feed::Bytes) {
        if (path == Path::Portable) {
            digest_detail::Sha1CompressBlocksPortable(state, bytes, blocks);
        } else {
            digest_detail::Sha1CompressBlocksShaExtensions(state, bytes, blocks);
        }
        return;
    }
    for (std::size_t at = 0; at < blocks; ++at) {
        std::array<std::uint32_t, 16> block = BlockWords(bytes + 64 * at);
        if (path == Path::Portable) {
            digest_detail::Sha1CompressPortable(state, block.data());
        } else {
            digest_detail::Sha1CompressShaExtensions(state, block.data());
        }
    }
}

/** SHA-1 of `message` with FIPS 180-1 padding, every block through one path in one form. */
std::string Sha1With(Path path, Feed feed, const std::vector<std::uint8_t>& message)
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
    Compress(path, feed, state, padded.data(), padded.size() / 64);
    std::uint8_t digest[20];
    for (int i = 0; i < 20; ++i) {
        digest[i] = static_cast<std::uint8_t>(state[i / 4] >> (24 - 8 * (i % 4)));
    }
    return quillet_test::ToHex(digest, 20);
}

void PrintTo(Path path, std::ostream* os)
{
    *os << (path == Path::Portable ? "portable" : "SHA instructions");
}
void PrintTo(Feed feed, std::ostream* os)
{
    *os << (feed == Feed::Words ? "words" : "bytes");
}

std::vector<quillet_test::DigestVector> LoadSha1Vectors()
{
    std::vector<quillet_test::DigestVector> vectors = quillet_test::LoadDigestVectors();
    std::erase_if(vectors, [](const quillet_test::DigestVector& v) { return v.algorithm != "SHA-1"; });
    return vectors;
}

class Sha1CompressVectors : public testing::TestWithParam<std::tuple<Path, Feed, quillet_test::DigestVector>> {};

TEST_P(Sha1CompressVectors, GivesThePublishedDigest)
{
    const auto& [path, feed, vector] = GetParam();
    if (path == Path::ShaExtensions) {
        SKIP_WITHOUT_SHA_EXTENSIONS();
    }
    EXPECT_EQ(Sha1With(path, feed, quillet_test::ExpandMessage(vector.message)), vector.expected)
        << vector.message.substr(0, 40);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, Sha1CompressVectors,
                         testing::Combine(testing::Values(Path::Portable, Path::ShaExtensions),
                                          testing::Values(Feed::Words, Feed::Bytes),
                                          testing::ValuesIn(LoadSha1Vectors())),
                         [](const testing::TestParamInfo<Sha1CompressVectors::ParamType>& param) {
                             return std::string(std::get<0>(param.param) == Path::Portable ? "Portable"
                                                                                           : "ShaExtensions")
                                 + (std::get<1>(param.param) == Feed::Words ? "_Words_" : "_Bytes_")
                                 + std::to_string(param.index);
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

        ASSERT_TRUE(std::equal(reference, reference + 5, accelerated))
            << "state " << std::hex << c[0] << " block " << c[5];
        // The accelerated path must not touch its block: callers may hand it read-only words.
        ASSERT_TRUE(std::equal(acceleratedBlock, acceleratedBlock + 16, c.begin() + 5));
    }
}

TEST(Sha1CompressAgreement, BytesInOneCallMatchWordsOneBlockAtATime)
{
    // A call over many blocks carries the chaining values from one block to
    // the next in registers: a random state and message show any slip there,
    // and an odd start shows the bytes need no alignment.
    constexpr std::size_t kBlocks = 300;
    std::mt19937 random(2289);
    std::vector<std::uint8_t> message(1 + 64 * kBlocks);
    for (std::uint8_t& b : message) {
        b = static_cast<std::uint8_t>(random());
    }
    const std::uint8_t* const bytes = message.data() + 1;
    std::array<std::uint32_t, 5> initial;
    for (auto& w : initial) {
        w = static_cast<std::uint32_t>(random());
    }

    std::array<std::uint32_t, 5> expected = initial;
    Compress(Path::Portable, Feed::Words, expected.data(), bytes, kBlocks);
    for (const Path path : {Path::Portable, Path::ShaExtensions}) {
        if (path == Path::ShaExtensions && !digest_detail::Sha1HasShaExtensions()) {
            continue;
        }
        std::array<std::uint32_t, 5> state = initial;
        Compress(path, Feed::Bytes, state.data(), bytes, kBlocks);
        EXPECT_EQ(state, expected) << testing::PrintToString(path);
    }
}

}  // namespace
