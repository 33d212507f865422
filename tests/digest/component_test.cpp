// Interface lookup, reference counting, the info texts and the exact-size
// protocol of the results, for all four digests.

#include "tests/digest/digest_test_util.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

using quillet_test::DigestTraits;

template <class D>
class Component : public testing::Test {};

TYPED_TEST_SUITE(Component, quillet_test::AllDigests, quillet_test::DigestNames);

TYPED_TEST(Component, QueryInterfaceCountsThroughEitherInterface)
{
    auto* digest = new TypeParam;
    IDigest* const expected = digest;

    void* viaDigest = nullptr;
    ASSERT_EQ(static_cast<IDigest*>(digest)->QueryInterface(IID_DIGEST, &viaDigest), 1);
    EXPECT_EQ(viaDigest, expected);

    // The same pointer answers for IID_COMPONENT, asked through the other face.
    void* viaComponent = nullptr;
    IComponent* const component = static_cast<IDigest*>(viaDigest);
    ASSERT_EQ(component->QueryInterface(IID_COMPONENT, &viaComponent), 1);
    EXPECT_EQ(viaComponent, viaDigest);

    void* viaBase = nullptr;
    ASSERT_EQ(static_cast<CComponent*>(digest)->QueryInterface(IID_DIGEST, &viaBase), 1);
    EXPECT_EQ(viaBase, viaDigest);

    EXPECT_EQ(component->AddRef(), 4);
    EXPECT_EQ(component->Release(), 3);
    EXPECT_EQ(static_cast<CComponent*>(digest)->Release(), 2);
    EXPECT_EQ(static_cast<IDigest*>(viaDigest)->Release(), 1);
    EXPECT_EQ(component->Release(), 0);  // deletes; a leak or double free shows under the sanitizers
}

TYPED_TEST(Component, UnknownIdentifierStoresNullAndCountsNothing)
{
    TypeParam digest;
    for (const std::uint32_t id : {IID_DIGEST + 1, 0u, 0xFFFFu, IID_COMPONENT - 1, 0xFFFFFFFFu}) {
        void* out = &digest;  // anything but null, so the store is seen
        EXPECT_EQ(static_cast<IDigest&>(digest).QueryInterface(id, &out), 0) << std::hex << id;
        EXPECT_EQ(out, nullptr) << std::hex << id;
        EXPECT_EQ(digest.FindInterface(id), nullptr) << std::hex << id;
    }
    EXPECT_EQ(digest.AddRef(), 1);
}

TYPED_TEST(Component, NullOutIsRefused)
{
    TypeParam digest;
    EXPECT_EQ(static_cast<IDigest&>(digest).QueryInterface(IID_DIGEST, nullptr), 0);
    EXPECT_EQ(static_cast<CComponent&>(digest).QueryInterface(IID_COMPONENT, nullptr), 0);
    EXPECT_EQ(digest.AddRef(), 1);
}

TYPED_TEST(Component, ReleaseAtZeroGivesMinusOneAndKeepsTheObject)
{
    // A local object: had Release deleted it, the test would crash here.
    TypeParam digest;
    EXPECT_EQ(digest.Release(), -1);
    EXPECT_EQ(digest.AddRef(), 0);
}

TYPED_TEST(Component, DescribesItself)
{
    TypeParam digest;
    EXPECT_EQ(std::string(digest.GetName()), DigestTraits<TypeParam>::kName);
    EXPECT_STREQ(digest.GetVendor(), "Marrowby");
    EXPECT_EQ(digest.GetVersion(), 1000000);
    EXPECT_NE(std::strlen(digest.GetDescription()), 0u);
}

TEST(ComponentDescription, FixedTexts)
{
    CSHA1Digest sha1;
    EXPECT_STREQ(sha1.GetDescription(), "SHA-1 algorithm as developed by NIST.");

    // Two sentences joined by two spaces, the second without a subject and without a full stop.
    CRIPEMD160Digest ripemd;
    const std::string text = ripemd.GetDescription();
    const auto gap = text.find(".  ");
    ASSERT_NE(gap, std::string::npos);
    const std::string first = text.substr(0, gap);
    EXPECT_NE(first.find("developed in Europe"), std::string::npos);
    EXPECT_NE(first.find("Hans Dobbertin, Antoon Bosselaers and Bart Preneel"), std::string::npos);
    EXPECT_EQ(text.substr(gap + 3), "Has similarities with MD5 and SHA-1");

    CMD4Digest md4;
    CMD5Digest md5;
    EXPECT_EQ(std::string(md4.GetDescription()).rfind("Ron Rivest's MD4 algorithm. ", 0), 0u);
    EXPECT_EQ(std::string(md5.GetDescription()).rfind("Ron Rivest's MD5 algorithm. ", 0), 0u);
}

TYPED_TEST(Component, WrongSizeWritesNothing)
{
    constexpr std::int32_t n = DigestTraits<TypeParam>::kSize;
    TypeParam digest;
    digest.Init();
    digest.Final();

    for (const std::int32_t size : {n - 1, n + 1, 2 * n + 1, 0, -1}) {
        std::array<std::uint8_t, 64> bytes;
        bytes.fill(0xA5);
        EXPECT_EQ(digest.GetDigest(bytes.data(), size), n) << size;
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0xA5; })) << size;
    }
    for (const std::int32_t size : {2 * n, 2 * n + 2, n, 0, -1}) {
        std::array<char, 64> text;
        text.fill('#');
        EXPECT_EQ(digest.GetHexDigest(text.data(), size), 2 * n + 1) << size;
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c == '#'; })) << size;
    }
}

TYPED_TEST(Component, HexTextIsExactlyTwoDigitsPerByteAndAZero)
{
    constexpr std::int32_t n = DigestTraits<TypeParam>::kSize;
    TypeParam digest;
    digest.Init();
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    digest.Update(abc, sizeof abc);
    digest.Final();

    std::array<char, 2 * 20 + 8> text;
    text.fill('#');
    ASSERT_EQ(digest.GetHexDigest(text.data(), 2 * n + 1), 2 * n + 1);
    EXPECT_EQ(std::string(text.data()), quillet_test::DigestHex(digest));
    EXPECT_EQ(text[2 * n], '\0');
    EXPECT_EQ(text[2 * n + 1], '#');  // nothing past the required size
}

TEST(ComponentHex, MdStateAfterInitReadsLeastSignificantByteFirst)
{
    // The initial chaining values 67452301 EFCDAB89 98BADCFE 10325476, each stored
    // low byte first; this also shows a leading zero digit is kept.
    CMD4Digest md4;
    md4.Init();
    EXPECT_EQ(quillet_test::DigestHex(md4), "0123456789ABCDEFFEDCBA9876543210");
    CMD5Digest md5;
    md5.Init();
    std::array<char, 33> text;
    ASSERT_EQ(md5.GetHexDigest(text.data(), 33), 33);
    EXPECT_STREQ(text.data(), "0123456789ABCDEFFEDCBA9876543210");
}

}  // namespace
