// Random messages, fed in random pieces with empty Updates among them, must
// give what OpenSSL's one-shot functions give. One object serves every
// message, so each one also runs Init after a Final.

#include "tests/digest/digest_test_util.h"

// The one-shot functions are deprecated in OpenSSL 3 but remain the plainest
// reference; they serve this test only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <openssl/md4.h>
#include <openssl/md5.h>
#include <openssl/ripemd.h>
#include <openssl/sha.h>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

void Reference(const CMD4Digest&, const std::uint8_t* data, std::size_t n, std::uint8_t* out)
{
    MD4(data, n, out);
}
void Reference(const CMD5Digest&, const std::uint8_t* data, std::size_t n, std::uint8_t* out)
{
    MD5(data, n, out);
}
void Reference(const CSHA1Digest&, const std::uint8_t* data, std::size_t n, std::uint8_t* out)
{
    SHA1(data, n, out);
}
void Reference(const CRIPEMD160Digest&, const std::uint8_t* data, std::size_t n, std::uint8_t* out)
{
    RIPEMD160(data, n, out);
}

#pragma GCC diagnostic pop

template <class D>
class Differential : public testing::Test {};

TYPED_TEST_SUITE(Differential, quillet_test::AllDigests, quillet_test::DigestNames);

TYPED_TEST(Differential, RandomSplitsMatchOpenSsl)
{
    constexpr int kMessages = 3000;
    constexpr std::size_t kMaxLength = 4096;
    constexpr std::size_t n = quillet_test::DigestTraits<TypeParam>::kSize;

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, kMaxLength);
    std::uniform_int_distribution<int> pieceKind(0, 9);

    TypeParam digest;
    std::vector<std::uint8_t> message;
    for (int m = 0; m < kMessages; ++m) {
        // Every fourth message stays short, where the padding cases live.
        message.resize(m % 4 == 0 ? length(random) % 200 : length(random));
        for (std::uint8_t& b : message) {
            b = static_cast<std::uint8_t>(byte(random));
        }

        digest.Init();
        std::size_t at = 0;
        while (at < message.size()) {
            const int kind = pieceKind(random);
            std::size_t piece = 0;
            if (kind == 0) {
                piece = 0;  // an empty Update in the middle of a message
            } else if (kind < 5) {
                piece = std::uniform_int_distribution<std::size_t>(1, 70)(random);
            } else {
                piece = std::uniform_int_distribution<std::size_t>(1, 700)(random);
            }
            piece = std::min(piece, message.size() - at);
            digest.Update(message.data() + at, static_cast<std::uint32_t>(piece));
            at += piece;
        }
        digest.Update(message.data(), 0);
        digest.Final();

        std::vector<std::uint8_t> expected(n);
        Reference(digest, message.data(), message.size(), expected.data());
        ASSERT_EQ(quillet_test::ToHex(digest.DigestBytes(), n), quillet_test::ToHex(expected))
            << "message " << m << " of " << message.size() << " bytes";
    }
}

}  // namespace
