// What a chain leaves in the stack below its caller once it has returned. A chain
// stopped part way holds one-time passwords still to come: the pass it stopped at
// is the answer to a later challenge, and neither its digest nor its fold may
// stay behind in freed stack memory, just as none may stay in freed heap blocks.

#include "core_test_util.h"

#include "core/otp.h"
#include "digest/digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Deep enough for every frame a chain and the calls around it use.
constexpr std::size_t kScanned = 64 * 1024;

/** Overwrites the stack below the caller, so that only what runs next can leave anything there. */
[[gnu::noinline]] void ClearStackBelow()
{
    unsigned char area[kScanned];
    WipeBytes(area, sizeof area, 0);
}

/**
 * Whether the stack just below the caller holds `needle`: the frames of the
 * calls it made last lay where this frame's area lies now. The empty assembly
 * tells the compiler that the area may have been written, so it reads what
 * the memory holds.
 */
[[gnu::noinline]] __attribute__((no_sanitize_address)) bool StackBelowHolds(const std::vector<std::uint8_t>& needle)
{
    unsigned char area[kScanned];
    __asm__ __volatile__("" : : "r"(area) : "memory");
    return std::search(area, area + sizeof area, needle.begin(), needle.end()) != area + sizeof area;
}

/** Clears the stack, runs `work` below this frame, then looks for each needle where it ran. */
[[gnu::noinline]] std::vector<bool> LeftBelow(const std::function<void()>& work,
                                              const std::vector<std::vector<std::uint8_t>>& needles)
{
    // Nothing between the work and the last look may call deeper than a look
    // does, or it could write over what the work left: the list is made first.
    std::vector<char> found(needles.size());
    ClearStackBelow();
    work();
    for (std::size_t i = 0; i < needles.size(); ++i)
        found[i] = StackBelowHolds(needles[i]);
    return {found.begin(), found.end()};
}

class StopAtFirstReport final : public IChainObserver {
public:
    bool OnChainProgress(std::uint64_t done, std::uint64_t) override
    {
        stoppedAt = done;
        // quillet-cli is stopped by Ctrl-C: a signal, for which the kernel saves
        // every register of the interrupted code in a frame on this stack.
        std::raise(SIGUSR1);
        return false;
    }
    std::uint64_t stoppedAt = 0;
};

const ByteString kSeed = Bytes("alpha1");
const ByteString kPassPhrase = Bytes("A_Valid_Pass_Phrase");

/** The full digest of the 8 bytes x0..x7 of a folded (h0, h1). */
template <class TDigest>
std::vector<std::uint8_t> DigestOfFolded(const std::uint32_t* pair)
{
    std::uint8_t message[8];
    std::memcpy(message, pair, sizeof message);
    TDigest digest;
    digest.Init();
    digest.Update(message, sizeof message);
    digest.Final();
    return {digest.DigestBytes(), digest.DigestBytes() + TDigest::kDigestSize};
}

struct StopCase {
    const char* name;
    std::int32_t method;
    std::vector<std::uint8_t> (*digestOfFolded)(const std::uint32_t*);
};

void PrintTo(const StopCase& c, std::ostream* out)
{
    *out << c.name;
}

class StoppedChainTest : public testing::TestWithParam<StopCase> {};

TEST(StackWatch, SeesWhatACallLeftBelow)
{
    const std::vector<std::uint8_t> marker = {0x51, 0x75, 0x69, 0x6C, 0x6C, 0x65, 0x74, 0x21, 0x9E, 0x37};
    const auto found = LeftBelow(
        [&marker] {
            std::uint8_t local[16] = {};
            std::copy(marker.begin(), marker.end(), local);
            // Keeps the optimiser from leaving out the copy.
            __asm__ __volatile__("" : : "r"(local) : "memory");
        },
        {marker});
    EXPECT_TRUE(found[0]);
}

TEST_P(StoppedChainTest, LeavesNeitherTheDigestNorTheFoldOfItsLastPass)
{
    const StopCase& c = GetParam();
    struct sigaction ignore {};
    ignore.sa_handler = [](int) {};
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGUSR1, &ignore, &previous), 0);
    constexpr std::uint64_t kStop = IChainObserver::kChainReportEvery;

    // Pass kStop - 1 as the unwatched chain gives it, and from it pass kStop, whole and folded.
    WordList before;
    ASSERT_TRUE(FindOtpChain(c.method)(std::int32_t(kStop) - 2, kSeed, kPassPhrase, 1, before, nullptr));
    const std::vector<std::uint8_t> digest = c.digestOfFolded(before.data());
    std::array<std::uint32_t, 5> words{};
    std::memcpy(words.data(), digest.data(), digest.size());
    FoldDigest(words.data(), std::int32_t(digest.size() / 4));
    const std::vector<std::uint8_t> fold(reinterpret_cast<const std::uint8_t*>(words.data()),
                                         reinterpret_cast<const std::uint8_t*>(words.data()) + 8);
    const std::vector<std::uint8_t> digestHead(digest.begin(), digest.begin() + 8);
    const std::vector<std::uint8_t> digestTail(digest.begin() + 8, digest.begin() + 16);

    StopAtFirstReport observer;
    bool ran = true;
    const auto found = LeftBelow(
        [&] {
            WordList folded;
            ran = FindOtpChain(c.method)(100000, kSeed, kPassPhrase, 1, folded, &observer);
        },
        {digest, fold, digestHead, digestTail});
    sigaction(SIGUSR1, &previous, nullptr);
    ASSERT_FALSE(ran);
    ASSERT_EQ(observer.stoppedAt, kStop);
    EXPECT_FALSE(found[0]) << "the whole digest";
    EXPECT_FALSE(found[1]) << "its fold";
    EXPECT_FALSE(found[2]) << "its first 8 bytes";
    EXPECT_FALSE(found[3]) << "its bytes 8 to 15";
}

INSTANTIATE_TEST_SUITE_P(Methods, StoppedChainTest,
                         testing::Values(StopCase{"md4", kOtpMd4Method, DigestOfFolded<CMD4Digest>},
                                         StopCase{"md5", kOtpMd5Method, DigestOfFolded<CMD5Digest>},
                                         StopCase{"sha1", kOtpSha1Method, DigestOfFolded<CSHA1Digest>},
                                         StopCase{"rmd160", kOtpRmd160Method, DigestOfFolded<CRIPEMD160Digest>}),
                         [](const testing::TestParamInfo<StopCase>& row) { return row.param.name; });

}  // namespace
