#include "core/generator.h"

#include "digest/digest.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

constexpr std::uint32_t kFoldedBytes = 8;
constexpr std::int64_t kAccumulatorBits = 96;
constexpr std::int64_t kIndexBits = 11;

std::uint32_t LoadLe32(const std::uint8_t* p) noexcept
{
    if constexpr (std::endian::native == std::endian::little) {
        std::uint32_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    } else {
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
               std::uint32_t(p[3]) << 24;
    }
}

void StoreLe32(std::uint8_t* p, std::uint32_t w) noexcept
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &w, sizeof w);
    } else {
        p[0] = std::uint8_t(w);
        p[1] = std::uint8_t(w >> 8);
        p[2] = std::uint8_t(w >> 16);
        p[3] = std::uint8_t(w >> 24);
    }
}

constexpr std::uint32_t ByteSwap32(std::uint32_t w) noexcept
{
    return (w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24);
}

/** Passes a chain of `count` makes: the first one, then one per count above 0. */
constexpr std::uint64_t PassesDue(std::int32_t count) noexcept
{
    return count > 0 ? static_cast<std::uint64_t>(count) + 1 : 1;
}

template <class TDigest>
void UpdateAll(TDigest& digest, const std::uint8_t* data, std::size_t size) noexcept
{
    // Update takes a 32-bit length; a longer input goes in pieces rather than being cut.
    constexpr std::size_t kPiece = std::size_t(1) << 30;
    while (size > kPiece) {
        digest.Update(data, static_cast<std::uint32_t>(kPiece));
        data += kPiece;
        size -= kPiece;
    }
    digest.Update(data, static_cast<std::uint32_t>(size));
}

/**
 * The one chain behind every generator. With a TWatch whose Pass always says yes
 * (LastPass) the optimiser reduces the loop to digest, fold, digest, fold: no
 * allocation, no call out, no copy beyond the 8 folded bytes.
 */
template <class TDigest, bool kRfcSha1Order, class TWatch>
bool RunChain(const ByteString& input, std::int32_t count, TWatch& watch)
{
    constexpr std::int32_t kWords = TDigest::kDigestSize / 4;
    const std::uint64_t due = PassesDue(count);

    TDigest digest;
    std::uint32_t words[kWords];
    std::uint8_t folded[kFoldedBytes];

    auto foldPass = [&]() noexcept {
        const std::uint8_t* bytes = digest.DigestBytes();
        for (std::int32_t i = 0; i < kWords; ++i)
            words[i] = LoadLe32(bytes + 4 * i);
        FoldDigest(words, kWords);
        if constexpr (kRfcSha1Order) {
            // RFC 2289's own SHA-1 vectors fold the chaining words as numbers and write
            // them out least significant byte first.
            words[0] = ByteSwap32(words[0]);
            words[1] = ByteSwap32(words[1]);
        }
        StoreLe32(folded, words[0]);
        StoreLe32(folded + 4, words[1]);
    };

    digest.Init();
    UpdateAll(digest, input.data(), input.size());
    digest.Final();
    foldPass();
    if (!watch.Pass(1, due, words))
        return false;
    for (std::uint64_t done = 2; done <= due; ++done) {
        digest.Init();
        digest.Update(folded, kFoldedBytes);
        digest.Final();
        foldPass();
        if (!watch.Pass(done, due, words))
            return false;
    }
    watch.Done(words);
    return true;
}

/** Generate's watch: nothing per pass, h0 and h1 of the last pass at the end. */
class LastPass {
public:
    explicit LastPass(WordList& value) noexcept : m_value(value) {}
    static constexpr bool Pass(std::uint64_t, std::uint64_t, const std::uint32_t*) noexcept { return true; }
    void Done(const std::uint32_t* words) { m_value.insert(m_value.end(), {words[0], words[1]}); }

private:
    WordList& m_value;
};

/**
 * GenerateChain's watch: keeps (h0, h1) of the last passes in slots sized before the
 * chain starts, highest count in slot 0, and asks the observer whether to go on.
 */
class KeepPasses {
public:
    KeepPasses(WordList& slots, IChainObserver* observer) noexcept : m_slots(slots), m_observer(observer) {}

    bool Pass(std::uint64_t done, std::uint64_t due, const std::uint32_t* words)
    {
        const std::uint64_t slot = due - done;
        if (slot < m_slots.size() / 2) {
            m_slots[2 * slot] = words[0];
            m_slots[2 * slot + 1] = words[1];
        }
        if (m_observer != nullptr && (done % IChainObserver::kChainReportEvery == 0 || done == due))
            return m_observer->OnChainProgress(done, due);
        return true;
    }
    static constexpr void Done(const std::uint32_t*) noexcept {}

private:
    WordList& m_slots;
    IChainObserver* m_observer;
};

/** The lower-cased seed directly followed by the pass phrase, in one exactly sized block. */
ByteString JoinInput(const ByteString& seed, const ByteString& passPhrase)
{
    ByteString input;
    input.reserve(seed.size() + passPhrase.size());
    // Only A-Z change: the result must not hang on the process locale, and bytes
    // 0x80-0xFF are not characters of any one code page here.
    for (const std::uint8_t b : seed)
        input.push_back(b >= 'A' && b <= 'Z' ? std::uint8_t(b - 'A' + 'a') : b);
    input.insert(input.end(), passPhrase.begin(), passPhrase.end());
    return input;
}

template <class TChain>
void GenerateIndices(COtpGenerator& generator, const ByteString& seed, const ByteString& passPhrase,
                     WordList& indices, TChain chain)
{
    ByteString input = JoinInput(seed, passPhrase);
    ScopedWipe wipeInput(input);
    WordList value;
    value.reserve(2);
    chain(input, value);
    WipeSpaces(input);
    generator.Encode(value, indices);
}

template <class TChain>
bool GenerateFolded(std::int32_t count, const ByteString& seed, const ByteString& passPhrase, std::uint32_t keep,
                    WordList& folded, IChainObserver* observer, TChain chain)
{
    ByteString input = JoinInput(seed, passPhrase);
    ScopedWipe wipeInput(input);
    WordList slots(2 * std::min<std::uint64_t>(keep, PassesDue(count)));
    KeepPasses watch(slots, observer);
    const bool finished = chain(input, watch);
    WipeSpaces(input);
    if (!finished)
        return false;
    folded.insert(folded.end(), slots.begin(), slots.end());
    return true;
}

} // namespace

void FoldDigest(std::uint32_t* words, std::int32_t count) noexcept
{
    if (count != 4 && count != 5)
        return;
    words[0] ^= words[2];
    words[1] ^= words[3];
    if (count == 5)
        words[0] ^= words[4];
}

void COtpGenerator::Encode(const WordList& value, WordList& indices)
{
    // Three 32-bit words, least significant first: bits 0-95.
    std::uint32_t accumulator[3] = {};
    std::uint32_t checksum = 0;
    for (const std::uint32_t word : value) {
        for (int shift = 0; shift < 32; shift += 8) {
            accumulator[2] = accumulator[2] << 8 | accumulator[1] >> 24;
            accumulator[1] = accumulator[1] << 8 | accumulator[0] >> 24;
            accumulator[0] = accumulator[0] << 8 | ((word >> shift) & 0xFFu);
        }
        for (int field = 0; field < 32; field += 2)
            checksum += (word >> field) & 3u;
    }
    checksum &= 3u;

    auto bitAt = [&accumulator](std::int64_t position) -> std::uint32_t {
        if (position < 0)
            return 0;
        if (position >= kAccumulatorBits)
            throw std::out_of_range("invalid bitset<N> position");
        return (accumulator[position / 32] >> (position % 32)) & 1u;
    };

    const std::int64_t bits = 32 * static_cast<std::int64_t>(value.size());
    for (std::int64_t n = bits; n > 0; n -= kIndexBits) {
        std::uint32_t index = 0;
        for (std::int64_t i = 1; i <= kIndexBits; ++i)
            index = index << 1 | bitAt(n - i);
        if (n < kIndexBits)
            index |= checksum;
        indices.push_back(index);
    }
}

// Every method has its own HashChain over its own digest class; Generate and
// GenerateChain run that same HashChain with different watches.
#define QUILLET_OTP_GENERATOR(Class, Digest, rfcSha1Order)                                                     \
    template <class TWatch>                                                                                    \
    bool Class::HashChain(const ByteString& input, std::int32_t count, TWatch& watch)                          \
    {                                                                                                          \
        return RunChain<Digest, rfcSha1Order>(input, count, watch);                                            \
    }                                                                                                          \
    void Class::Generate(std::int32_t count, const ByteString& seed, const ByteString& passPhrase,             \
                         WordList& indices)                                                                    \
    {                                                                                                          \
        GenerateIndices(*this, seed, passPhrase, indices, [count](const ByteString& input, WordList& value) { \
            LastPass watch(value);                                                                             \
            HashChain(input, count, watch);                                                                    \
        });                                                                                                    \
    }                                                                                                          \
    bool Class::GenerateChain(std::int32_t count, const ByteString& seed, const ByteString& passPhrase,        \
                              std::uint32_t keep, WordList& folded, IChainObserver* observer)                  \
    {                                                                                                          \
        return GenerateFolded(count, seed, passPhrase, keep, folded, observer,                                 \
                              [count](const ByteString& input, KeepPasses& watch) {                            \
                                  return HashChain(input, count, watch);                                       \
                              });                                                                              \
    }

QUILLET_OTP_GENERATOR(COtpMd4Generator, CMD4Digest, false)
QUILLET_OTP_GENERATOR(COtpMd5Generator, CMD5Digest, false)
QUILLET_OTP_GENERATOR(COtpSha1Generator, CSHA1Digest, false)
QUILLET_OTP_GENERATOR(COtpRmd160Generator, CRIPEMD160Digest, false)
QUILLET_OTP_GENERATOR(COtpSha1RfcGenerator, CSHA1Digest, true)

#undef QUILLET_OTP_GENERATOR

std::unique_ptr<COtpGenerator> CreateOtpGenerator(std::int32_t method) noexcept
{
    // A failed allocation must come back as null, never as an exception.
    switch (method) {
    case 0:
        return std::unique_ptr<COtpGenerator>(new (std::nothrow) COtpMd4Generator);
    case 1:
        return std::unique_ptr<COtpGenerator>(new (std::nothrow) COtpMd5Generator);
    case 2:
        return std::unique_ptr<COtpGenerator>(new (std::nothrow) COtpSha1Generator);
    case 3:
        return std::unique_ptr<COtpGenerator>(new (std::nothrow) COtpRmd160Generator);
    default:
        return nullptr;
    }
}
