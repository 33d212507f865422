#pragma once

// The calculator's one entry point: method, challenge and pass phrase in;
// six words and the next challenge out.

#include "core/generator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class OtpOutcome { Ok, BadChallenge, UnknownMethod, Cancelled };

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

/**
 * What CalculateOtp, its series and its stepper decide before they need the pass
 * phrase: BadChallenge for a challenge they would refuse, then UnknownMethod for
 * a method outside the table, otherwise Ok. A caller can check a request this way
 * and ask for the pass phrase only once it would be used.
 */
[[nodiscard]] OtpOutcome CheckOtpRequest(std::int32_t method, std::u16string_view challenge);

/**
 * CalculateOtp taken in steps, for a caller that must not block for a long chain
 * and has no thread to spare for it: a browser's worker has to get back to its
 * event loop to hear a Cancel. Start runs the first pass, the only one that needs
 * the pass phrase, and wipes every copy of it; Step runs further passes; Finish
 * gives what CalculateOtp would have given. In between, the object holds the
 * latest folded pass, a one-time password still to come: it is wiped when the
 * calculation finishes, is abandoned or the object goes.
 */
class COtpStepper {
public:
    COtpStepper() = default;
    COtpStepper(const COtpStepper&) = delete;
    COtpStepper& operator=(const COtpStepper&) = delete;
    ~COtpStepper() { Abandon(); }

    /**
     * Ends as CalculateOtp would on a bad challenge or an unknown method, and leaves
     * the pass phrase as it would; Ok means the passes are under way (the pass
     * phrase is then empty). A calculation still held is abandoned first.
     */
    OtpOutcome Start(OtpRequest& request, OtpFoldOrder order = OtpFoldOrder::DigestBytes);
    /** Runs at most `passes` more passes; true once every pass is done. */
    bool Step(std::uint64_t passes) noexcept;
    [[nodiscard]] std::uint64_t PassesDone() const noexcept { return m_done; }
    [[nodiscard]] std::uint64_t PassesDue() const noexcept { return m_due; }
    /** Once Step has said true: CalculateOtp's Ok result. Otherwise Cancelled. Ends the calculation. */
    OtpResult Finish();
    /** Wipes what is held; the calculation is over. */
    void Abandon() noexcept;

private:
    const OtpMethod* m_method = nullptr;
    std::uint32_t m_pair[2] = {};
    std::uint64_t m_done = 0;
    std::uint64_t m_due = 0;
    std::int32_t m_count = 0;
    std::u16string m_seed;
};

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

/** The six word indices of a folded value, by the one encoder COtpGenerator::Encode uses too. */
[[nodiscard]] std::array<std::uint16_t, 6> OtpWordIndices(std::uint64_t value) noexcept;
