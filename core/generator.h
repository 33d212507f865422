#pragma once

// One generator per method: seed and pass phrase in, six word indices out.

#include "core/wipe.h"

#include <cstdint>
#include <memory>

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

    /**
     * The chain of Generate, watched: appends the folded (h0, h1) of the last `keep`
     * passes, the highest count first, to `folded` (fewer when the chain is shorter; a
     * count of 0 or less is one pass). Returns false, leaving `folded` unchanged, when
     * the observer stopped it. Allocates only before the first pass.
     */
    virtual bool GenerateChain(std::int32_t count, const ByteString& seed, const ByteString& passPhrase,
                               std::uint32_t keep, WordList& folded, IChainObserver* observer) = 0;
};

class COtpMd4Generator final : public COtpGenerator { /* defined in generator.cpp */
public:
    void Generate(std::int32_t, const ByteString&, const ByteString&, WordList&) override;
    bool GenerateChain(std::int32_t, const ByteString&, const ByteString&, std::uint32_t, WordList&,
                       IChainObserver*) override;

private:
    /** Digest passes and folds for this method; TWatch decides what a pass reports. */
    template <class TWatch>
    static bool HashChain(const ByteString& input, std::int32_t count, TWatch& watch);
};
class COtpMd5Generator final : public COtpGenerator {
public:
    void Generate(std::int32_t, const ByteString&, const ByteString&, WordList&) override;
    bool GenerateChain(std::int32_t, const ByteString&, const ByteString&, std::uint32_t, WordList&,
                       IChainObserver*) override;

private:
    /** Digest passes and folds for this method; TWatch decides what a pass reports. */
    template <class TWatch>
    static bool HashChain(const ByteString& input, std::int32_t count, TWatch& watch);
};
class COtpSha1Generator final : public COtpGenerator {
public:
    void Generate(std::int32_t, const ByteString&, const ByteString&, WordList&) override;
    bool GenerateChain(std::int32_t, const ByteString&, const ByteString&, std::uint32_t, WordList&,
                       IChainObserver*) override;

private:
    /** Digest passes and folds for this method; TWatch decides what a pass reports. */
    template <class TWatch>
    static bool HashChain(const ByteString& input, std::int32_t count, TWatch& watch);
};
class COtpRmd160Generator final : public COtpGenerator {
public:
    void Generate(std::int32_t, const ByteString&, const ByteString&, WordList&) override;
    bool GenerateChain(std::int32_t, const ByteString&, const ByteString&, std::uint32_t, WordList&,
                       IChainObserver*) override;

private:
    /** Digest passes and folds for this method; TWatch decides what a pass reports. */
    template <class TWatch>
    static bool HashChain(const ByteString& input, std::int32_t count, TWatch& watch);
};
/** otp-sha1 folded as RFC 2289's SHA-1 test vectors are: not in the form's method list. */
class COtpSha1RfcGenerator final : public COtpGenerator {
public:
    void Generate(std::int32_t, const ByteString&, const ByteString&, WordList&) override;
    bool GenerateChain(std::int32_t, const ByteString&, const ByteString&, std::uint32_t, WordList&,
                       IChainObserver*) override;

private:
    /** Digest passes and folds for this method; TWatch decides what a pass reports. */
    template <class TWatch>
    static bool HashChain(const ByteString& input, std::int32_t count, TWatch& watch);
};

/** Folds `count` (4 or 5) words in place to 64 bits; any other count leaves them. */
void FoldDigest(std::uint32_t* words, std::int32_t count) noexcept;

/** The generator of method 0-3, or null for any other index or when memory runs out. */
std::unique_ptr<COtpGenerator> CreateOtpGenerator(std::int32_t method) noexcept;
