// The block engines on their own: a probe supplies a compression that only
// records what it was given, and opens the count and the buffer to the test.
// It leaves TransformBlocks to the engine, so whole blocks of a long Update
// reach its Transform through the buffer too, one call each.

#include "tests/digest/digest_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

template <class Engine>
class Probe final : public Engine {
public:
    explicit Probe(bool* destroyed = nullptr) : m_destroyed(destroyed)
    {
        // A test may set the count straight away, which says the block holds
        // bytes no Update wrote; those must be defined bytes too.
        std::memset(this->m_buffer, 0, sizeof this->m_buffer);
    }
    ~Probe() override
    {
        if (m_destroyed != nullptr) {
            *m_destroyed = true;
        }
    }

    std::int32_t QueryInterface(std::uint32_t id, void** out) override { return CComponent::QueryInterface(id, out); }
    std::int32_t AddRef() override { return CComponent::AddRef(); }
    std::int32_t Release() override { return CComponent::Release(); }
    const char* GetName() override { return "probe"; }
    const char* GetVendor() override { return "test"; }
    std::int32_t GetVersion() override { return 0; }
    const char* GetDescription() override { return "records its blocks"; }

    void Init() override
    {
        std::fill(std::begin(this->m_state), std::end(this->m_state), 0u);
        this->m_count[0] = 0;
        this->m_count[1] = 0;
    }

    std::uint32_t* count() { return this->m_count; }
    const std::uint8_t* buffer() const { return this->m_buffer; }

    int transforms = 0;
    std::array<std::uint32_t, 16> lastBlock{};

protected:
    void Transform() override
    {
        ++transforms;
        std::memcpy(lastBlock.data(), this->m_buffer, sizeof lastBlock);
    }

private:
    bool* m_destroyed;
};

template <class Engine>
struct EngineTraits {
    // MD4, MD5 and RIPEMD-160 end the last block with the bit count low word first.
    static constexpr bool kLengthHighFirst = false;
};

template <>
struct EngineTraits<CSHADigest> {
    static constexpr bool kLengthHighFirst = true;
};

template <class Engine>
class BlockEngine : public testing::Test {};

struct EngineNames {
    template <class Engine>
    static std::string GetName(int)
    {
        if constexpr (std::is_same_v<Engine, CMDDigest>) {
            return "MD";
        } else if constexpr (std::is_same_v<Engine, CSHADigest>) {
            return "SHA";
        } else {
            return "RIPEMD";
        }
    }
};

using Engines = testing::Types<CMDDigest, CSHADigest, CRIPEMDDigest>;
TYPED_TEST_SUITE(BlockEngine, Engines, EngineNames);

TYPED_TEST(BlockEngine, ReleaseToZeroDestroysThroughTheVirtualDestructor)
{
    bool destroyed = false;
    auto* probe = new Probe<TypeParam>(&destroyed);
    void* out = nullptr;
    ASSERT_EQ(static_cast<IComponent*>(static_cast<IDigest*>(probe))->QueryInterface(IID_COMPONENT, &out), 1);
    EXPECT_EQ(probe->AddRef(), 2);
    EXPECT_EQ(static_cast<IDigest*>(out)->Release(), 1);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(static_cast<IDigest*>(out)->Release(), 0);
    EXPECT_TRUE(destroyed);
}

TYPED_TEST(BlockEngine, BlocksCompressAsSoonAsTheyFillAndFinalClearsTheBuffer)
{
    struct Case {
        std::uint32_t length;
        int afterUpdate;  // Transforms once the message is in
        int afterFinal;
    };
    // Either side of the one- and two-block padding limits.
    constexpr Case kCases[] = {
        {0, 0, 1},  {1, 0, 1},   {55, 0, 1},  {56, 0, 2},  {63, 0, 2},  {64, 1, 2},
        {65, 1, 2}, {119, 1, 2}, {120, 1, 3}, {127, 1, 3}, {128, 2, 3}, {1000, 15, 16},
    };
    std::vector<std::uint8_t> message(1000, 0x5A);
    for (const Case& c : kCases) {
        Probe<TypeParam> probe;
        probe.Init();
        probe.Update(message.data(), c.length);
        EXPECT_EQ(probe.transforms, c.afterUpdate) << c.length;
        probe.Final();
        EXPECT_EQ(probe.transforms, c.afterFinal) << c.length;

        EXPECT_TRUE(std::all_of(probe.buffer(), probe.buffer() + 64, [](std::uint8_t b) { return b == 0; }))
            << c.length;
        EXPECT_EQ(probe.count()[0], 8 * c.length) << c.length;
        EXPECT_EQ(probe.count()[1], 0u) << c.length;
    }
}

TYPED_TEST(BlockEngine, BitCountCarriesIntoTheHighWordAndEndsTheLastBlock)
{
    struct Case {
        std::uint32_t low, high;  // count before a one-byte Update
        std::uint32_t lowAfter, highAfter;
    };
    constexpr Case kCases[] = {
        {0xFFFFFFF8, 0, 0, 1},
        {0xFFFFFFF8, 5, 0, 6},
        {0xFFFFFFF8, 0xFFFFFFFF, 0, 0},  // wraps modulo 2^64
        {0x000001F8, 7, 0x00000200, 7},
    };
    const std::uint8_t byte = 0x61;
    for (const Case& c : kCases) {
        Probe<TypeParam> probe;
        probe.Init();
        probe.count()[0] = c.low;
        probe.count()[1] = c.high;
        probe.Update(&byte, 1);
        EXPECT_EQ(probe.count()[0], c.lowAfter) << std::hex << c.low << ' ' << c.high;
        EXPECT_EQ(probe.count()[1], c.highAfter) << std::hex << c.low << ' ' << c.high;

        probe.Final();
        const std::uint32_t first = EngineTraits<TypeParam>::kLengthHighFirst ? c.highAfter : c.lowAfter;
        const std::uint32_t second = EngineTraits<TypeParam>::kLengthHighFirst ? c.lowAfter : c.highAfter;
        EXPECT_EQ(probe.lastBlock[14], first) << std::hex << c.low << ' ' << c.high;
        EXPECT_EQ(probe.lastBlock[15], second) << std::hex << c.low << ' ' << c.high;
    }
}

TEST(EngineCount, LongUpdatesAddTheirTopBitsToTheHighWord)
{
    // Lengths of 2^29 bytes and more carry bits beyond the low word even
    // without an overflow of the sum, which no test message is long enough to reach.
    struct Case {
        std::uint32_t low, high, length;
        std::uint32_t lowAfter, highAfter;
    };
    constexpr Case kCases[] = {
        {0, 0, 0x20000000, 0, 1}, {0, 0, 0xFFFFFFFF, 0xFFFFFFF8, 7},
        {8, 0, 0xFFFFFFFF, 0, 8}, {0xFFFFFFF8, 2, 0x20000001, 0, 4},
        {123, 9, 0, 123, 9},
    };
    for (const Case& c : kCases) {
        std::uint32_t count[2] = {c.low, c.high};
        digest_detail::AddBits(count, c.length);
        EXPECT_EQ(count[0], c.lowAfter) << std::hex << c.low << ' ' << c.length;
        EXPECT_EQ(count[1], c.highAfter) << std::hex << c.low << ' ' << c.length;
    }
}

}  // namespace
