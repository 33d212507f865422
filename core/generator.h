#pragma once

// One generator per method: seed and pass phrase in, six word indices out.

#include "core/wipe.h"

#include <cstdint>
#include <memory>
#include <vector>

/** Word list: folded halves in, word indices out. */
using WordList = std::vector<std::uint32_t>;

/** Method indices: the positions of the methods in the form's list. */
inline constexpr std::int32_t kOtpMd4Method = 0;
inline constexpr std::int32_t kOtpMd5Method = 1;
inline constexpr std::int32_t kOtpSha1Method = 2;
inline constexpr std::int32_t kOtpRmd160Method = 3;

/** Watches a long chain. Called every kChainReportEvery passes and once at the end. */
class IChainObserver {
public:
    static constexpr std::uint64_t kChainReportEvery = 16384;
    /** `done` of `due` digest passes are finished; return false to stop the chain
        (on the last report too: a stop asked for is never overruled by a finished chain). */
    virtual bool OnChainProgress(std::uint64_t done, std::uint64_t due) = 0;

protected:
    ~IChainObserver() = default;
};

class COtpGenerator {
public:
    /** Appends the six word indices for `count` (0 or less: the first pass alone). */
    virtual void Generate(std::int32_t count, const ByteString& seed, const ByteString& passPhrase,
                          WordList& indices) = 0;
    /** Appends six 11-bit indices for the folded (h0, h1) in `value`; more than three
        words throw std::out_of_range. */
    virtual void Encode(const WordList& value, WordList& indices);
    virtual ~COtpGenerator() = default;
};

/** How a pass's folded value is read out of its digest. */
enum class OtpFoldOrder {
    DigestBytes,  // the digest's own byte order: every method
    RfcSha1,      // SHA-1's chaining words least significant byte first, as RFC 2289's vectors have it
};

/**
 * Generate's chain, watched: appends the folded (h0, h1) of the last `keep` passes,
 * the highest count first, to `folded` (fewer when the chain is shorter; a count of
 * 0 or less is one pass). Returns false, leaving `folded` as it was, when the
 * observer stopped it. Allocates only before the first pass.
 */
using OtpChain = bool (*)(std::int32_t count, const ByteString& seed, const ByteString& passPhrase, std::uint32_t keep,
                          WordList& folded, IChainObserver* observer);

/**
 * A long series walked back in pieces, so that it never holds every pass: one run
 * of the chain keeps checkpoints, and each piece is run again from its checkpoint,
 * which needs no pass phrase.
 */
struct OtpChainWalk {
    /**
     * Like OtpChain, but keeps the folded (h0, h1) of passes `bottom`, bottom +
     * `stride`, ..., `keep` of them, the highest first, at `kept`. Every kept pass
     * must lie between 1 and the passes due.
     */
    bool (*checkpoints)(std::int32_t count, const ByteString& seed, const ByteString& passPhrase, std::uint64_t bottom,
                        std::uint64_t stride, std::uint32_t keep, std::uint32_t* kept, IChainObserver* observer);
    /** The `passes` passes that follow the folded (h0, h1) at `from`: their pairs at
        `next`, in the chain's order. */
    void (*resume)(const std::uint32_t* from, std::uint32_t passes, std::uint32_t* next) noexcept;
};

/**
 * The generator of one digest class and fold order. It derives straight from
 * COtpGenerator and overrides Generate alone, so the abstract class keeps its three
 * slots; the watched chain under Generate is a static member instead of a fourth.
 */
template <class TDigest, OtpFoldOrder kOrder>
class COtpChainGenerator final : public COtpGenerator {
public:
    void Generate(std::int32_t count, const ByteString& seed, const ByteString& passPhrase, WordList& indices) override;
    /** An OtpChain; Generate is this with one kept pass and no observer, then Encode. */
    static bool GenerateChain(std::int32_t count, const ByteString& seed, const ByteString& passPhrase,
                              std::uint32_t keep, WordList& folded, IChainObserver* observer);
    /** OtpChainWalk::checkpoints */
    static bool GenerateCheckpoints(std::int32_t count, const ByteString& seed, const ByteString& passPhrase,
                                    std::uint64_t bottom, std::uint64_t stride, std::uint32_t keep, std::uint32_t* kept,
                                    IChainObserver* observer);
    /** OtpChainWalk::resume */
    static void ResumeChain(const std::uint32_t* from, std::uint32_t passes, std::uint32_t* next) noexcept;

private:
    /** Digest passes and folds over `input`: keeps the pairs of passes `bottom`,
        bottom + `stride`, ..., `keep` of them, at `kept`, highest count first; false
        when the observer stops it. */
    static bool HashChain(const ByteString& input, std::int32_t count, std::uint32_t* kept, std::uint64_t bottom,
                          std::uint64_t stride, std::uint64_t keep, IChainObserver* observer);
};

// Only generator.cpp sees the digests; it instantiates the generators below.
class CMD4Digest;
class CMD5Digest;
class CSHA1Digest;
class CRIPEMD160Digest;

using COtpMd4Generator = COtpChainGenerator<CMD4Digest, OtpFoldOrder::DigestBytes>;
using COtpMd5Generator = COtpChainGenerator<CMD5Digest, OtpFoldOrder::DigestBytes>;
using COtpSha1Generator = COtpChainGenerator<CSHA1Digest, OtpFoldOrder::DigestBytes>;
using COtpRmd160Generator = COtpChainGenerator<CRIPEMD160Digest, OtpFoldOrder::DigestBytes>;
/** otp-sha1 folded as RFC 2289's SHA-1 test vectors are: not in the form's method list. */
using COtpSha1RfcGenerator = COtpChainGenerator<CSHA1Digest, OtpFoldOrder::RfcSha1>;

extern template class COtpChainGenerator<CMD4Digest, OtpFoldOrder::DigestBytes>;
extern template class COtpChainGenerator<CMD5Digest, OtpFoldOrder::DigestBytes>;
extern template class COtpChainGenerator<CSHA1Digest, OtpFoldOrder::DigestBytes>;
extern template class COtpChainGenerator<CRIPEMD160Digest, OtpFoldOrder::DigestBytes>;
extern template class COtpChainGenerator<CSHA1Digest, OtpFoldOrder::RfcSha1>;

/** Folds `count` (4 or 5) words in place to 64 bits; any other count leaves them. */
void FoldDigest(std::uint32_t* words, std::int32_t count) noexcept;

/**
 * The generator of method 0-3, or null for any other index or when memory runs out.
 * `order` matters to otp-sha1 alone: the other methods' vectors already follow their
 * digest bytes.
 */
std::unique_ptr<COtpGenerator> CreateOtpGenerator(std::int32_t method,
                                                  OtpFoldOrder order = OtpFoldOrder::DigestBytes) noexcept;

/** The chain under the generator of the same method and order; null for an unknown method. */
OtpChain FindOtpChain(std::int32_t method, OtpFoldOrder order = OtpFoldOrder::DigestBytes) noexcept;

/** The walk over that same chain; both members null for an unknown method. */
OtpChainWalk FindOtpChainWalk(std::int32_t method, OtpFoldOrder order = OtpFoldOrder::DigestBytes) noexcept;
