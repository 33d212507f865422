#pragma once

// The calculator's one entry point: method, challenge and pass phrase in;
// six words and the next challenge out.

#include "core/generator.h"

#include <array>
#include <cstdint>
#include <string>

enum class OtpOutcome { Ok, BadChallenge, UnknownMethod, Cancelled };

/** Method indices, in the order of the form's list. */
inline constexpr const char* kOtpMethodNames[] = {"otp-md4", "otp-md5", "otp-sha1", "otp-rmd160"};

struct OtpRequest {
    std::int32_t method;        // 0-3; -1 when nothing is selected
    std::u16string challenge;   // "<count> <seed>"
    std::u16string passPhrase;  // overwritten by CalculateOtp
};

struct OtpResult {
    OtpOutcome outcome;
    std::u16string response;       // six words, each followed by one space
    std::u16string nextChallenge;  // "<max(count-1,0)> <seed>"
};

/**
 * Runs one calculation. Unless the challenge is bad, request.passPhrase comes back
 * as spaces of its length (emptied on Ok), and every working copy is wiped.
 * With an observer, a long chain reports progress and may end as Cancelled
 * (treated like UnknownMethod for the pass phrase). `order` RfcSha1 folds otp-sha1
 * as RFC 2289's SHA-1 vectors do and changes no other method.
 */
OtpResult CalculateOtp(OtpRequest& request, IChainObserver* observer = nullptr,
                       OtpFoldOrder order = OtpFoldOrder::DigestBytes);

struct OtpSeriesOptions {
    std::uint32_t responses = 1;  // N: counts c, c-1, ... down to 0 at the lowest
    bool sha1RfcOrder = false;    // with otp-sha1, fold as RFC 2289's SHA-1 vectors do
    IChainObserver* observer = nullptr;
};

/**
 * Takes a series one response at a time, highest count first, as the chain is
 * walked back: no list of every response is ever held.
 */
class IOtpSeriesSink {
public:
    /** `value`: folded x0..x7, x0 the most significant byte. Return false to stop the series. */
    virtual bool OnOtpSeriesEntry(std::int32_t count, std::uint64_t value) = 0;

protected:
    ~IOtpSeriesSink() = default;
};

struct OtpSeriesResult {
    OtpOutcome outcome;            // Cancelled when the observer or the sink stopped it
    std::u16string nextChallenge;  // set only on Ok
};

/**
 * Like CalculateOtp, for several counts: hands `sink` counts c down to
 * max(c-N+1, 0), or the one count c when c is 0 or less; none when N is 0. The
 * observer watches the chain up to c; the pass phrase is wiped before the first
 * entry reaches the sink.
 */
OtpSeriesResult CalculateOtpSeries(OtpRequest& request, const OtpSeriesOptions& options, IOtpSeriesSink& sink);

/** The six word indices of a folded value, as COtpGenerator::Encode gives them. */
[[nodiscard]] std::array<std::uint16_t, 6> OtpWordIndices(std::uint64_t value) noexcept;
