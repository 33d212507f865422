#include "core/generator.h"

#include "digest/digest.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

constexpr std::int64_t kAccumulatorBits = 96;
constexpr std::int64_t kIndexBits = 11;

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
 * One digest object and the folded value of its latest pass. A pass is digest and
 * fold and nothing else: no allocation, no call out, no copy beyond the folded bytes.
 */
template <class TDigest, OtpFoldOrder kOrder>
class FoldedPasses {
public:
    FoldedPasses() = default;
    FoldedPasses(const FoldedPasses&) = delete;
    FoldedPasses& operator=(const FoldedPasses&) = delete;
    // Every pass but the last is a one-time password still to come: none may stay
    // behind in memory, whether the chain ran out or was stopped.
    ~FoldedPasses()
    {
        m_digest.WipeWith([](void* p, std::size_t n) { WipeBytes(p, n, 0); });
        WipeBytes(&m_folded, sizeof m_folded, 0);
    }

    void First(const ByteString& input) noexcept
    {
        m_digest.Init();
        UpdateAll(m_digest, input.data(), input.size());
        m_digest.Final();
        Fold();
    }
    /** Goes on from a folded value kept before, as if its pass had just run. */
    void Resume(const std::uint32_t* pair) noexcept { m_folded = std::uint64_t(pair[1]) << 32 | pair[0]; }
    void Next() noexcept
    {
        m_digest.Init();
        m_digest.Update(reinterpret_cast<const std::uint8_t*>(&m_folded), sizeof m_folded);
        m_digest.Final();
        Fold();
    }
    /** h0 and h1: the folded bytes x0-x7 as two words, the first byte least significant. */
    void Store(std::uint32_t* pair) const noexcept
    {
        pair[0] = static_cast<std::uint32_t>(m_folded);
        pair[1] = static_cast<std::uint32_t>(m_folded >> 32);
    }

private:
    static constexpr std::int32_t kWords = TDigest::kDigestSize / 4;

    void Fold() noexcept
    {
        // The host is little-endian (the digest header makes sure), so each word reads
        // its four digest bytes first byte least significant, as the fold wants.
        std::uint32_t words[kWords];
        std::memcpy(words, m_digest.DigestBytes(), sizeof words);
        FoldDigest(words, kWords);
        if constexpr (kOrder == OtpFoldOrder::RfcSha1) {
            // RFC 2289's own SHA-1 vectors fold the chaining words as numbers and write
            // them out least significant byte first.
            words[0] = digest_detail::ByteSwap(words[0]);
            words[1] = digest_detail::ByteSwap(words[1]);
        }
        // Put together in a register: two 4-byte stores read back as one 8-byte load
        // would stall every pass.
        m_folded = std::uint64_t(words[1]) << 32 | words[0];
    }

    TDigest m_digest;
    std::uint64_t m_folded = 0;  // x0-x7, x0 in the lowest byte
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

}  // namespace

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

namespace {

/** A chain between two calls out: its passes so far and the ones it keeps. */
template <class TDigest, OtpFoldOrder kOrder>
struct ChainRun {
    static constexpr std::uint64_t kNone = ~std::uint64_t(0);

    FoldedPasses<TDigest, kOrder> passes;
    std::uint64_t done = 0;
    std::uint64_t nextKept = kNone;
    std::uint64_t stored = 0;
    std::uint64_t keep = 0;
    std::uint64_t stride = 1;
    std::uint32_t* kept = nullptr;
};

/**
 * Runs the chain up to pass `until`, the first pass from `input`, and stores the
 * kept ones. Out of line, so that nothing of a pass stays in the caller's
 * registers when it calls out: what the passes left is then in this frame's
 * place on the stack and in the scratch registers, for WipeCallTraces.
 */
template <class TDigest, OtpFoldOrder kOrder>
[[gnu::noinline]] void RunPasses(ChainRun<TDigest, kOrder>& run, const ByteString& input, std::uint64_t until) noexcept
{
    std::uint64_t done = run.done;
    if (done == 0) {
        run.passes.First(input);
        done = 1;
    }
    for (;;) {
        if (done == run.nextKept) {
            run.passes.Store(run.kept + 2 * (run.keep - 1 - run.stored));
            run.nextKept = ++run.stored < run.keep ? run.nextKept + run.stride : ChainRun<TDigest, kOrder>::kNone;
        }
        if (done == until)
            break;
        // Up to the next pass that is kept or reported, the loop holds nothing but
        // passes: the speed of a long chain is decided here.
        const std::uint64_t next = std::min(until, run.nextKept);
        for (; done < next; ++done)
            run.passes.Next();
    }
    run.done = done;
}

/** The `passes` passes after the folded pair at `from`, their pairs at `next`; out of line as RunPasses is. */
template <class TDigest, OtpFoldOrder kOrder>
[[gnu::noinline]] void ResumePasses(const std::uint32_t* from, std::uint32_t passes, std::uint32_t* next) noexcept
{
    FoldedPasses<TDigest, kOrder> chain;
    chain.Resume(from);
    for (std::uint32_t i = 0; i < passes; ++i) {
        chain.Next();
        chain.Store(next + 2 * std::size_t(i));
    }
}

}  // namespace

template <class TDigest, OtpFoldOrder kOrder>
bool COtpChainGenerator<TDigest, kOrder>::HashChain(const ByteString& input, std::int32_t count, std::uint32_t* kept,
                                                    std::uint64_t bottom, std::uint64_t stride, std::uint64_t keep,
                                                    IChainObserver* observer)
{
    const std::uint64_t due = PassesDue(count);
    const std::uint64_t every = observer != nullptr ? IChainObserver::kChainReportEvery : due;

    ChainRun<TDigest, kOrder> run;
    run.keep = keep;
    run.stride = stride;
    run.kept = kept;
    run.nextKept = keep != 0 ? bottom : run.kNone;
    for (;;) {
        RunPasses(run, input, std::min(due, (run.done / every + 1) * every));
        // Every pass but the last of a finished chain is a one-time password still
        // to come: none may stay behind for the observer, or after a stop, to find.
        WipeCallTraces();
        if (observer != nullptr && !observer->OnChainProgress(run.done, due))
            return false;
        if (run.done == due)
            return true;
    }
}

template <class TDigest, OtpFoldOrder kOrder>
bool COtpChainGenerator<TDigest, kOrder>::GenerateChain(std::int32_t count, const ByteString& seed,
                                                        const ByteString& passPhrase, std::uint32_t keep,
                                                        WordList& folded, IChainObserver* observer)
{
    const std::uint64_t due = PassesDue(count);
    const std::uint64_t kept = std::min<std::uint64_t>(keep, due);
    const std::size_t before = folded.size();
    folded.resize(before + 2 * kept);
    ByteString input = JoinInput(seed, passPhrase);
    const ScopedWipe wipeInput(input);
    if (!HashChain(input, count, folded.data() + before, due - kept + 1, 1, kept, observer)) {
        folded.resize(before);
        return false;
    }
    return true;
}

template <class TDigest, OtpFoldOrder kOrder>
bool COtpChainGenerator<TDigest, kOrder>::GenerateCheckpoints(std::int32_t count, const ByteString& seed,
                                                              const ByteString& passPhrase, std::uint64_t bottom,
                                                              std::uint64_t stride, std::uint32_t keep,
                                                              std::uint32_t* kept, IChainObserver* observer)
{
    ByteString input = JoinInput(seed, passPhrase);
    const ScopedWipe wipeInput(input);
    return HashChain(input, count, kept, bottom, stride, keep, observer);
}

template <class TDigest, OtpFoldOrder kOrder>
void COtpChainGenerator<TDigest, kOrder>::ResumeChain(const std::uint32_t* from, std::uint32_t passes,
                                                      std::uint32_t* next) noexcept
{
    ResumePasses<TDigest, kOrder>(from, passes, next);
    WipeCallTraces();
}

template <class TDigest, OtpFoldOrder kOrder>
void COtpChainGenerator<TDigest, kOrder>::Generate(std::int32_t count, const ByteString& seed,
                                                   const ByteString& passPhrase, WordList& indices)
{
    // The input is spaces and gone before Encode runs.
    WordList value;
    GenerateChain(count, seed, passPhrase, 1, value, nullptr);
    Encode(value, indices);
}

template class COtpChainGenerator<CMD4Digest, OtpFoldOrder::DigestBytes>;
template class COtpChainGenerator<CMD5Digest, OtpFoldOrder::DigestBytes>;
template class COtpChainGenerator<CSHA1Digest, OtpFoldOrder::DigestBytes>;
template class COtpChainGenerator<CRIPEMD160Digest, OtpFoldOrder::DigestBytes>;
template class COtpChainGenerator<CSHA1Digest, OtpFoldOrder::RfcSha1>;

namespace {

/** What a method index stands for: its generator and the chain under it. */
struct OtpMethod {
    std::unique_ptr<COtpGenerator> (*create)() noexcept;
    OtpChain chain;
    OtpChainWalk walk;
};

template <class TGenerator>
constexpr OtpMethod kMethodOf{// A failed allocation must come back as null, never as an exception.
                              []() noexcept { return std::unique_ptr<COtpGenerator>(new (std::nothrow) TGenerator); },
                              &TGenerator::GenerateChain,
                              {&TGenerator::GenerateCheckpoints, &TGenerator::ResumeChain}};

const OtpMethod* FindMethod(std::int32_t method, OtpFoldOrder order) noexcept
{
    switch (method) {
    case kOtpMd4Method:
        return &kMethodOf<COtpMd4Generator>;
    case kOtpMd5Method:
        return &kMethodOf<COtpMd5Generator>;
    case kOtpSha1Method:
        return order == OtpFoldOrder::RfcSha1 ? &kMethodOf<COtpSha1RfcGenerator> : &kMethodOf<COtpSha1Generator>;
    case kOtpRmd160Method:
        return &kMethodOf<COtpRmd160Generator>;
    default:
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<COtpGenerator> CreateOtpGenerator(std::int32_t method, OtpFoldOrder order) noexcept
{
    const OtpMethod* found = FindMethod(method, order);
    return found != nullptr ? found->create() : nullptr;
}

OtpChain FindOtpChain(std::int32_t method, OtpFoldOrder order) noexcept
{
    const OtpMethod* found = FindMethod(method, order);
    return found != nullptr ? found->chain : nullptr;
}

OtpChainWalk FindOtpChainWalk(std::int32_t method, OtpFoldOrder order) noexcept
{
    const OtpMethod* found = FindMethod(method, order);
    return found != nullptr ? found->walk : OtpChainWalk{nullptr, nullptr};
}
