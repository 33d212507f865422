// Watches the heap of this test binary: which freed blocks still hold the pass
// phrase, and how many blocks a calculation takes. It links the watch that
// replaces global operator new and delete, so these tests live in an executable
// of their own.

#include "core_test_util.h"

#include "core/otp.h"
#include "tests/support/freed_heap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace {

// Long enough to live on the heap in every string type, as bytes and as UTF-16.
constexpr char kSecret[] = "correct horse battery staple 42";
constexpr char16_t kSecret16[] = u"correct horse battery staple 42";
constexpr std::size_t kSecretLength = sizeof kSecret - 1;

using freed_heap::g_blocks;

class NothrowStop final : public IChainObserver {
public:
    bool OnChainProgress(std::uint64_t, std::uint64_t) override { return false; }
};
class NothrowGoOn final : public IChainObserver {
public:
    bool OnChainProgress(std::uint64_t, std::uint64_t) override { return true; }
};

/** Runs `run` on a request holding the secret; counts freed blocks that still held it. */
struct WipeRun {
    OtpOutcome outcome;
    bool passPhraseSpaces;  // or emptied, on Ok
    std::size_t secretsFreed;
};

WipeRun RunWatched(std::int32_t method, const std::function<OtpOutcome(OtpRequest&)>& run)
{
    WipeRun r{};
    freed_heap::Watch(kSecret);
    {
        OtpRequest request{method, u"5 seed", kSecret16};
        r.outcome = run(request);
        // Ok empties it; every other outcome leaves spaces of its length.
        r.passPhraseSpaces = r.outcome == OtpOutcome::Ok ? request.passPhrase.empty()
                                                         : request.passPhrase == std::u16string(kSecretLength, u' ');
    }
    r.secretsFreed = freed_heap::Stop();
    return r;
}

OtpOutcome Plain(OtpRequest& request)
{
    return CalculateOtp(request).outcome;
}
OtpOutcome Watched(OtpRequest& request)
{
    NothrowGoOn observer;
    return CalculateOtp(request, &observer).outcome;
}
OtpOutcome Stopped(OtpRequest& request)
{
    NothrowStop observer;
    return CalculateOtp(request, &observer).outcome;
}
class DiscardingSink final : public IOtpSeriesSink {
public:
    bool OnOtpSeriesEntry(std::int32_t, std::uint64_t) override { return true; }
};

OtpOutcome Series(OtpRequest& request)
{
    OtpSeriesOptions options;
    options.responses = 3;
    DiscardingSink sink;
    return CalculateOtpSeries(request, options, sink).outcome;
}

TEST(HeapWatch, SeesASecretFreedUnwiped)
{
    const WipeRun r = RunWatched(1, [](OtpRequest& request) {
        std::u16string copy = request.passPhrase;
        std::string bytes(kSecret);
        // Keeps the optimiser from leaving out the two allocations.
        __asm__ __volatile__("" : : "r"(copy.data()), "r"(bytes.data()) : "memory");
        return OtpOutcome::Ok;
    });
    EXPECT_EQ(r.secretsFreed, 3u) << "the request, its copy and the byte copy";
}

struct WipeCase {
    const char* name;
    std::int32_t method;
    OtpOutcome (*run)(OtpRequest&);
    OtpOutcome outcome;
};

class WipeTest : public testing::TestWithParam<WipeCase> {};

TEST_P(WipeTest, NoFreedBlockHoldsThePassPhrase)
{
    const WipeCase& c = GetParam();
    const WipeRun r = RunWatched(c.method, c.run);
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_TRUE(r.passPhraseSpaces);
    EXPECT_EQ(r.secretsFreed, 0u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WipeTest,
                         testing::Values(WipeCase{"ok", 1, Plain, OtpOutcome::Ok},
                                         WipeCase{"okWatched", 2, Watched, OtpOutcome::Ok},
                                         WipeCase{"okSeries", 3, Series, OtpOutcome::Ok},
                                         WipeCase{"unknownMethod", 4, Plain, OtpOutcome::UnknownMethod},
                                         WipeCase{"cancelled", 1, Stopped, OtpOutcome::Cancelled}),
                         [](const testing::TestParamInfo<WipeCase>& row) { return row.param.name; });

// ---------------------------------------------------------------------------
// The wipe guard on a text that shrank: the secret now stands behind its end

/** "a", then the terminator on the "b", then `secret` whole in the spare capacity. */
std::u16string ShrunkOver(std::u16string_view secret)
{
    std::u16string text = u"ab";
    text += secret;
    text.resize(1);
    return text;
}

void ExpectOneSpace(const std::u16string& text)
{
    EXPECT_EQ(text, u" ");
    EXPECT_EQ(text.c_str()[1], u'\0');
}

TEST(ScopedWipe, LeavesNoSecretInTheFreedSpareCapacity)
{
    auto secretsFreed = [](bool guarded) {
        freed_heap::Watch(kSecret);
        {
            std::u16string text = ShrunkOver(kSecret16);
            if (guarded) {
                {
                    const ScopedWipe wipe(text);
                }
                ExpectOneSpace(text);
            }
        }
        return freed_heap::Stop();
    };
    // A wipe of the text alone would leave what no guard leaves.
    EXPECT_EQ(secretsFreed(false), 1u);
    EXPECT_EQ(secretsFreed(true), 0u);
}

TEST(ScopedWipe, LeavesNoSecretInsideAShortString)
{
    constexpr std::u16string_view kShort = u"pw42";
    std::u16string text = ShrunkOver(kShort);
    auto holdsSecret = [&] {
        // Short texts live in the object itself, beyond any allocator's reach.
        return freed_heap::Holds(&text, sizeof text, kShort.data(), kShort.size() * sizeof(char16_t));
    };
    ASSERT_TRUE(holdsSecret()) << "the text is meant to live inside the object";
    {
        const ScopedWipe wipe(text);
    }
    EXPECT_FALSE(holdsSecret());
    ExpectOneSpace(text);
}

// ---------------------------------------------------------------------------

std::size_t AllocationsOf(const std::function<void()>& work)
{
    g_blocks.allocations = 0;
    g_blocks.counting = true;
    work();
    g_blocks.counting = false;
    return g_blocks.allocations;
}

class ChainAllocationTest : public testing::TestWithParam<std::int32_t> {};

TEST_P(ChainAllocationTest, LongChainAllocatesNoMoreThanOnePass)
{
    const ByteString seed = Bytes("seed");
    const ByteString passPhrase = Bytes("pass phrase");
    auto generate = [&](std::int32_t count) {
        return AllocationsOf([&] {
            WordList indices;
            const auto generator = CreateOtpGenerator(GetParam());
            generator->Generate(count, seed, passPhrase, indices);
        });
    };
    auto chain = [&](std::int32_t count) {
        return AllocationsOf([&] {
            NothrowGoOn observer;
            WordList folded;
            FindOtpChain(GetParam())(count, seed, passPhrase, 2, folded, &observer);
        });
    };
    EXPECT_EQ(generate(10000), generate(0));
    EXPECT_EQ(chain(40000), chain(0));
}

INSTANTIATE_TEST_SUITE_P(Methods, ChainAllocationTest, testing::Values(0, 1, 2, 3));

// ---------------------------------------------------------------------------

/** The most heap a series of `responses` takes beyond what was in use before it. */
std::size_t SeriesPeakHeap(std::uint32_t responses)
{
    const std::string text = std::to_string(responses - 1) + " seed";
    OtpRequest request{0, std::u16string(text.begin(), text.end()), u"pass phrase"};
    OtpSeriesOptions options;
    options.responses = responses;
    DiscardingSink sink;
    const std::size_t before = g_blocks.live;
    g_blocks.peak = before;
    EXPECT_EQ(CalculateOtpSeries(request, options, sink).outcome, OtpOutcome::Ok);
    return g_blocks.peak - before;
}

TEST(SeriesMemoryTest, ListOfAMillionTakesKilobytesNotMegabytes)
{
    // One kept value per entry would be 8 MB here; the walk keeps about 2 sqrt(N) values.
    const std::size_t million = SeriesPeakHeap(1'000'000);
    EXPECT_LT(million, std::size_t(64) << 10) << million;
    // A hundred times the entries may take ten times the memory, not a hundred.
    EXPECT_LT(million, 20 * SeriesPeakHeap(10'000)) << "grows faster than the root of N";
}

}  // namespace
