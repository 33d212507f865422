#pragma once

// The OTP methods and the one table through which every caller reaches a
// method's digest, fold and chain: the generators' lookup, the calculation
// (otp.h), the stepper, and through them quillet-cli, the window and the web
// app. This is the lowest header of the calculation: it names the generator
// class and leaves it to generator.h, so that the challenge parser and anything
// else low in core can read the method names without the calculation above them.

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

/** Method names, by index. */
inline constexpr const char* kOtpMethodNames[] = {"otp-md4", "otp-md5", "otp-sha1", "otp-rmd160"};

/**
 * The byte a chain takes for one UTF-16 unit of a seed or a pass phrase: its low
 * 8 bits, deliberately. The digests have always seen texts this way, and
 * servers expect that; the seed book's key and check take the same bytes.
 */
[[nodiscard]] constexpr std::uint8_t OtpUnitByte(char16_t unit) noexcept
{
    return static_cast<std::uint8_t>(unit & 0xFF);
}

/**
 * A seed's character or byte as every chain hashes it: only A-Z are lower-cased,
 * so that no result hangs on the process locale, and bytes 0x80-0xFF are no
 * characters of any one code page here. The seed book and the comparison of
 * seeds go by the same rule.
 */
template <class Unit>
[[nodiscard]] constexpr Unit LowerOtpSeedUnit(Unit c) noexcept
{
    return c >= Unit('A') && c <= Unit('Z') ? static_cast<Unit>(c - Unit('A') + Unit('a')) : c;
}

/** Digest passes a chain of `count` makes: the first one, then one per count above 0. */
[[nodiscard]] constexpr std::uint64_t OtpPassesDue(std::int32_t count) noexcept
{
    return count > 0 ? static_cast<std::uint64_t>(count) + 1 : 1;
}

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

/** How a pass's folded value is read out of its digest. */
enum class OtpFoldOrder {
    DigestBytes,  // the digest's own byte order: every method
    RfcSha1,      // SHA-1's chaining words least significant byte first, as RFC 2289's vectors have it
};

/**
 * The chain of one method: appends the folded (h0, h1) of the last `keep` passes,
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

class COtpGenerator;

/** One row of the method table: a method with one fold order. */
struct OtpMethod {
    const char* name;    // "otp-md5"
    const char* digest;  // the name its digest component gives, "MD5"
    OtpFoldOrder fold;
    /** Its generator, or null when memory runs out. */
    std::unique_ptr<COtpGenerator> (*create)() noexcept;
    OtpChain chain;
    OtpChainWalk walk;
};

/**
 * The row of method 0-3 folded in `order`, or null for any other index. `order`
 * matters to otp-sha1 alone, which has a row for each: the other methods' vectors
 * already follow their digest bytes.
 */
[[nodiscard]] const OtpMethod* FindOtpMethod(std::int32_t method,
                                             OtpFoldOrder order = OtpFoldOrder::DigestBytes) noexcept;
