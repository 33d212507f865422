#pragma once

// One generator per method: seed and pass phrase in, six word indices out. All
// of them are one template, the chain of a digest's compression and a fold
// order; the method table (methods.h) holds its entry points.

#include "core/methods.h"

#include <cstdint>
#include <memory>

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

/**
 * The generator of one digest class and fold order. It derives straight from
 * COtpGenerator and overrides Generate alone, so the abstract class keeps its three
 * slots; the watched chain under Generate is a static member instead of a fourth.
 * The first pass digests the seed and pass phrase with the digest component; each
 * pass after it calls the digest's compression (TDigest::Compression) directly on
 * the one block an 8-byte message makes.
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

/** The generator of the table's row (FindOtpMethod), or null for no row or when memory runs out. */
std::unique_ptr<COtpGenerator> CreateOtpGenerator(std::int32_t method,
                                                  OtpFoldOrder order = OtpFoldOrder::DigestBytes) noexcept;

/** The table row's chain; null for an unknown method. */
OtpChain FindOtpChain(std::int32_t method, OtpFoldOrder order = OtpFoldOrder::DigestBytes) noexcept;

/** The table row's walk over that same chain; both members null for an unknown method. */
OtpChainWalk FindOtpChainWalk(std::int32_t method, OtpFoldOrder order = OtpFoldOrder::DigestBytes) noexcept;
