// What a chain leaves in the stack below its caller once it has returned. A chain
// stopped part way holds one-time passwords still to come: the pass it stopped at
// is the answer to a later challenge, and neither its digest nor its fold may
// stay behind in freed stack memory, just as none may stay in freed heap blocks.
// Nor may the seed book's check leave its keyed states or its rounds' digests,
// from any of which a guess at the pass phrase could be tested far more cheaply.

#include "core_test_util.h"

#include "core/otp.h"
#include "core/pbkdf2.h"
#include "digest/compression.h"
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

/** SHA-1's words as they lie in memory (`words`), then as the digest's bytes (`bytes`). */
struct Sha1Words {
    std::vector<std::uint8_t> words;
    std::vector<std::uint8_t> bytes;
};

Sha1Words Sha1WordsOf(const std::uint32_t* state)
{
    Sha1Words out;
    out.words.assign(reinterpret_cast<const std::uint8_t*>(state), reinterpret_cast<const std::uint8_t*>(state + 5));
    for (int i = 0; i < 5; ++i)
        for (int shift = 24; shift >= 0; shift -= 8)
            out.bytes.push_back(std::uint8_t(state[i] >> shift));
    return out;
}

Sha1Words Sha1WordsOfBytes(const std::uint8_t* digest)
{
    std::uint32_t state[5];
    for (int i = 0; i < 5; ++i)
        state[i] = std::uint32_t(digest[4 * i]) << 24 | std::uint32_t(digest[4 * i + 1]) << 16
            | std::uint32_t(digest[4 * i + 2]) << 8 | digest[4 * i + 3];
    return Sha1WordsOf(state);
}

TEST(Pbkdf2Stack, LeavesNeitherTheKeyedStatesNorTheLastRoundsDigests)
{
    const ByteString salt = Bytes("0123456789abcdef");
    // Rounds enough for several calls of the rounds' loop, and not a multiple of them.
    constexpr std::uint32_t kRounds = 9000;
    std::array<std::array<std::uint8_t, 20>, 3> sums{};  // T after kRounds - 2, kRounds - 1 and kRounds rounds
    for (std::uint32_t i = 0; i < 3; ++i)
        Pbkdf2HmacSha1(kPassPhrase.data(), kPassPhrase.size(), salt.data(), salt.size(), kRounds - 2 + i,
                       sums[i].data(), 20);
    std::uint8_t last[20], beforeLast[20];  // U of the last round and of the one before
    for (int i = 0; i < 20; ++i) {
        last[i] = sums[2][i] ^ sums[1][i];
        beforeLast[i] = sums[1][i] ^ sums[0][i];
    }

    std::uint8_t pad[64] = {};
    std::copy(kPassPhrase.begin(), kPassPhrase.end(), pad);
    for (std::uint8_t& b : pad)
        b ^= 0x36;
    std::uint32_t inner[5], outer[5];
    std::copy_n(Sha1Compression::kInitial, 5, inner);
    Sha1Compression::CompressBlocks(inner, pad, 1);
    for (std::uint8_t& b : pad)
        b ^= 0x36 ^ 0x5c;
    std::copy_n(Sha1Compression::kInitial, 5, outer);
    Sha1Compression::CompressBlocks(outer, pad, 1);
    // The last round's inner digest: the inner keyed state on the U before it.
    CSHA1Digest innerDigest;
    innerDigest.Init();
    for (std::uint8_t& b : pad)
        b ^= 0x5c ^ 0x36;
    innerDigest.Update(pad, sizeof pad);
    innerDigest.Update(beforeLast, sizeof beforeLast);
    innerDigest.Final();

    const struct {
        const char* name;
        Sha1Words value;
    } secrets[] = {
        {"the inner keyed state", Sha1WordsOf(inner)},
        {"the outer keyed state", Sha1WordsOf(outer)},
        {"the last round's inner digest", Sha1WordsOfBytes(innerDigest.DigestBytes())},
        {"the last round's U", Sha1WordsOfBytes(last)},
        {"the sum T", Sha1WordsOfBytes(sums[2].data())},
    };
    std::vector<std::vector<std::uint8_t>> needles;
    for (const auto& secret : secrets) {
        needles.push_back(secret.value.words);
        needles.push_back(secret.value.bytes);
    }
    const auto found = LeftBelow(
        [&] {
            std::uint8_t check[2];
            Pbkdf2HmacSha1(kPassPhrase.data(), kPassPhrase.size(), salt.data(), salt.size(), kRounds, check,
                           sizeof check);
        },
        needles);
    for (std::size_t i = 0; i < std::size(secrets); ++i) {
        EXPECT_FALSE(found[2 * i]) << secrets[i].name << ", as words";
        EXPECT_FALSE(found[2 * i + 1]) << secrets[i].name << ", as bytes";
    }
}

}  // namespace
