#include "core/generator.h"

#include "core/encoding.h"
#include "digest/digest.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace {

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
 * The one block an 8-byte message makes, as words in the compression's order:
 * the message in words 0 and 1, the marker byte right after it, zeros, and the
 * length, 64 bits, as the last two words in the compression's word order. Read
 * at constant indices, all but the two message words fold into the steps.
 */
template <std::endian kWordOrder>
struct PassBlock {
    std::uint32_t m0;
    std::uint32_t m1;

    constexpr std::uint32_t operator[](int i) const noexcept
    {
        constexpr bool kBig = kWordOrder == std::endian::big;
        if (i == 0)
            return m0;
        if (i == 1)
            return m1;
        if (i == 2)
            return kBig ? 0x80000000u : 0x80u;
        if (i == (kBig ? 15 : 14))
            return 64;
        return 0;
    }
};

/**
 * The folded value of a chain's latest pass. A pass is the digest's compression on
 * the one block of the 8 folded bytes, and the fold: no allocation, no call out,
 * no buffer, no copy.
 *
 * The value is held as the two folded chaining words, in the compression's own
 * order, which for MD4, MD5 and RIPEMD-160 are the bytes x0-x7 themselves. SHA-1
 * reads its words big-endian: its digest bytes are those words turned around,
 * and so are the folded bytes that RFC 2289's SHA-1 vectors do not turn.
 */
template <class TDigest, OtpFoldOrder kOrder>
class FoldedPasses {
public:
    FoldedPasses() = default;
    FoldedPasses(const FoldedPasses&) = delete;
    FoldedPasses& operator=(const FoldedPasses&) = delete;
    // Every pass but the last is a one-time password still to come: none may stay
    // behind in memory, whether the chain ran out or was stopped.
    ~FoldedPasses() { WipeBytes(m_folded, sizeof m_folded, 0); }

    void First(const ByteString& input) noexcept
    {
        TDigest digest;
        digest.Init();
        UpdateAll(digest, input.data(), input.size());
        digest.Final();
        // The host is little-endian (the digest header makes sure), so each word reads
        // its four digest bytes first byte least significant, as the fold wants.
        std::uint32_t words[kWords];
        std::memcpy(words, digest.DigestBytes(), sizeof words);
        digest.WipeWith([](void* p, std::size_t n) { WipeBytes(p, n, 0); });
        FoldDigest(words, kWords);
        if constexpr (kOrder == OtpFoldOrder::RfcSha1) {
            // RFC 2289's own SHA-1 vectors fold the chaining words as numbers and write
            // them out least significant byte first.
            words[0] = digest_detail::ByteSwap(words[0]);
            words[1] = digest_detail::ByteSwap(words[1]);
        }
        Resume(words);
        WipeBytes(words, sizeof words, 0);
    }
    /** Goes on from a folded (h0, h1) kept before, as if its pass had just run. */
    void Resume(const std::uint32_t* pair) noexcept
    {
        m_folded[0] = PairWord(pair[0]);
        m_folded[1] = PairWord(pair[1]);
    }
    /**
     * Runs `passes` passes, the folded value in registers all along. Inlined into
     * both loops, a walk's too, where one pass at a time would otherwise be a call.
     */
    QUILLET_DIGEST_INLINE void Next(std::uint64_t passes = 1) noexcept
    {
        std::uint32_t f0 = m_folded[0], f1 = m_folded[1];
        for (; passes != 0; --passes) {
            std::uint32_t state[kWords];
            std::copy_n(C::kInitial, kWords, state);
            C::Compress(state, PassBlock<C::kWordOrder>{MessageWord(f0), MessageWord(f1)});
            f0 = state[0] ^ state[2];
            f1 = state[1] ^ state[3];
            if constexpr (kWords == 5)
                f0 ^= state[4];
        }
        m_folded[0] = f0;
        m_folded[1] = f1;
    }
    /** h0 and h1: the folded bytes x0-x7 as two words, the first byte least significant. */
    void Store(std::uint32_t* pair) const noexcept
    {
        pair[0] = PairWord(m_folded[0]);
        pair[1] = PairWord(m_folded[1]);
    }

private:
    using C = typename TDigest::Compression;
    static constexpr std::size_t kWords = C::kStateWords;
    static constexpr bool kBigEndian = C::kWordOrder == std::endian::big;

    /** Between a folded chaining word and the word of h0, h1 (either way). */
    static constexpr std::uint32_t PairWord(std::uint32_t word) noexcept
    {
        return kBigEndian && kOrder == OtpFoldOrder::DigestBytes ? digest_detail::ByteSwap(word) : word;
    }
    /** From a folded chaining word to the word the next pass reads from the folded bytes. */
    static constexpr std::uint32_t MessageWord(std::uint32_t word) noexcept
    {
        return kBigEndian && kOrder == OtpFoldOrder::RfcSha1 ? digest_detail::ByteSwap(word) : word;
    }

    std::uint32_t m_folded[2] = {};
};

/** The lower-cased seed directly followed by the pass phrase, in one exactly sized block. */
ByteString JoinInput(const ByteString& seed, const ByteString& passPhrase)
{
    ByteString input;
    input.reserve(seed.size() + passPhrase.size());
    for (const std::uint8_t b : seed)
        input.push_back(LowerOtpSeedUnit(b));
    input.insert(input.end(), passPhrase.begin(), passPhrase.end());
    return input;
}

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
        // Up to the next pass that is kept or reported, nothing but passes: the speed
        // of a long chain is decided in Next.
        const std::uint64_t next = std::min(until, run.nextKept);
        run.passes.Next(next - done);
        done = next;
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
    EncodeOtpIndices(value.data(), value.size(), [&indices](std::uint32_t index) { indices.push_back(index); });
}

template <class TDigest, OtpFoldOrder kOrder>
bool COtpChainGenerator<TDigest, kOrder>::HashChain(const ByteString& input, std::int32_t count, std::uint32_t* kept,
                                                    std::uint64_t bottom, std::uint64_t stride, std::uint64_t keep,
                                                    IChainObserver* observer)
{
    const std::uint64_t due = OtpPassesDue(count);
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
    const std::uint64_t due = OtpPassesDue(count);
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

template <class TGenerator>
constexpr OtpChainWalk kWalkOf{&TGenerator::GenerateCheckpoints, &TGenerator::ResumeChain};

template <class TGenerator>
std::unique_ptr<COtpGenerator> Create() noexcept
{
    // A failed allocation must come back as null, never as an exception.
    return std::unique_ptr<COtpGenerator>(new (std::nothrow) TGenerator);
}

/** The form's four methods in their order, then otp-sha1 as RFC 2289's SHA-1 vectors fold it. */
constexpr OtpMethod kMethods[] = {
    {kOtpMethodNames[kOtpMd4Method], "MD4", OtpFoldOrder::DigestBytes, Create<COtpMd4Generator>,
     &COtpMd4Generator::GenerateChain, kWalkOf<COtpMd4Generator>},
    {kOtpMethodNames[kOtpMd5Method], "MD5", OtpFoldOrder::DigestBytes, Create<COtpMd5Generator>,
     &COtpMd5Generator::GenerateChain, kWalkOf<COtpMd5Generator>},
    {kOtpMethodNames[kOtpSha1Method], "SHA-1", OtpFoldOrder::DigestBytes, Create<COtpSha1Generator>,
     &COtpSha1Generator::GenerateChain, kWalkOf<COtpSha1Generator>},
    {kOtpMethodNames[kOtpRmd160Method], "RIPEMD-160", OtpFoldOrder::DigestBytes, Create<COtpRmd160Generator>,
     &COtpRmd160Generator::GenerateChain, kWalkOf<COtpRmd160Generator>},
    {kOtpMethodNames[kOtpSha1Method], "SHA-1", OtpFoldOrder::RfcSha1, Create<COtpSha1RfcGenerator>,
     &COtpSha1RfcGenerator::GenerateChain, kWalkOf<COtpSha1RfcGenerator>},
};
constexpr std::int32_t kFormMethods = 4;
constexpr std::int32_t kSha1RfcRow = 4;

}  // namespace

const OtpMethod* FindOtpMethod(std::int32_t method, OtpFoldOrder order) noexcept
{
    if (method < 0 || method >= kFormMethods)
        return nullptr;
    if (method == kOtpSha1Method && order == OtpFoldOrder::RfcSha1)
        return &kMethods[kSha1RfcRow];
    return &kMethods[method];
}

std::unique_ptr<COtpGenerator> CreateOtpGenerator(std::int32_t method, OtpFoldOrder order) noexcept
{
    const OtpMethod* found = FindOtpMethod(method, order);
    return found != nullptr ? found->create() : nullptr;
}

OtpChain FindOtpChain(std::int32_t method, OtpFoldOrder order) noexcept
{
    const OtpMethod* found = FindOtpMethod(method, order);
    return found != nullptr ? found->chain : nullptr;
}

OtpChainWalk FindOtpChainWalk(std::int32_t method, OtpFoldOrder order) noexcept
{
    const OtpMethod* found = FindOtpMethod(method, order);
    return found != nullptr ? found->walk : OtpChainWalk{nullptr, nullptr};
}
