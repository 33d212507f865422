// The web app's only way into the core: a few C functions over one exchange
// area of UTF-16 units in the module's memory. JavaScript strings are UTF-16
// already, so texts cross as the units the form's fields hold, and the core
// sees the pass phrase exactly as the window hands it over.
//
// Texts going out are written to the exchange area, ended by a zero unit.

#include "core/challenge.h"
#include "core/messages.h"
#include "core/otp.h"
#include "core/wipe.h"
#include "quillet/version.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// A pass phrase as long as the command line's longest line, and a challenge as
// long beside it. A longer pass phrase is refused with a message of its own.
constexpr std::int32_t kPassPhraseMaxUnits = 65536;
constexpr std::int32_t kChallengeMaxUnits = 65536;
constexpr std::int32_t kExchangeUnits = kChallengeMaxUnits + kPassPhraseMaxUnits;
constexpr char kPassPhraseTooLongMessage[] = "The password must not be longer than 65536 characters!";

char16_t g_exchange[kExchangeUnits + 1];
COtpStepper g_stepper;

std::int32_t WriteOut(std::u16string_view text) noexcept
{
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), kExchangeUnits));
    std::copy_n(text.begin(), length, g_exchange);
    g_exchange[length] = 0;
    return length;
}

std::int32_t WriteOut(std::string_view ascii) noexcept
{
    const std::u16string text(ascii.begin(), ascii.end());
    return WriteOut(std::u16string_view(text));
}

/**
 * The digests' frames lie below the stack pointer once they return, in linear
 * memory the module keeps: a pass, or the pass phrase on its way into bytes,
 * could still be read there. A call that claims that room and wipes it clears it.
 */
[[gnu::noinline]] void WipeStackBelow() noexcept
{
    unsigned char room[32768];
    WipeBytes(room, sizeof room, 0);
}

bool Fits(std::int32_t units) noexcept
{
    return units >= 0 && units <= kExchangeUnits;
}

/**
 * What a start on `challengeUnits` units of challenge at the exchange area would
 * say before its first pass, in the order the core tells it, the pass phrase's
 * length last: 0 when it would run.
 */
std::int32_t Check(std::int32_t method, std::int32_t challengeUnits, std::int32_t passUnits)
{
    if (challengeUnits < 0 || challengeUnits > kChallengeMaxUnits
        || !ParseOtpChallenge(std::u16string_view(g_exchange, challengeUnits)))
        return 1;
    if (method < 0 || method >= static_cast<std::int32_t>(std::size(kOtpMethodNames)))
        return 2;
    if (passUnits < 0 || passUnits > kPassPhraseMaxUnits)
        return 4;
    return 0;
}

void WriteMessage(std::int32_t outcome) noexcept
{
    if (outcome == 1)
        WriteOut(std::string_view(kOtpBadChallengeMessage));
    else if (outcome == 2)
        WriteOut(std::string_view(kOtpUnknownMethodMessage));
    else if (outcome == 4)
        WriteOut(std::string_view(kPassPhraseTooLongMessage));
}

}  // namespace

extern "C" {

/** The exchange area, when `units` fit in it; null otherwise. */
char16_t* quillet_exchange(std::int32_t units)
{
    return Fits(units) ? g_exchange : nullptr;
}

/** The method list, the names one to a line, in the order of their indices. */
std::int32_t quillet_methods()
{
    std::string names;
    for (const char* name : kOtpMethodNames) {
        names += names.empty() ? "" : "\n";
        names += name;
    }
    return WriteOut(std::string_view(names));
}

/** The version the window's About box shows. */
std::int32_t quillet_version()
{
    return WriteOut(std::string_view(quillet::version::kText));
}

/**
 * The `length` units at the exchange area as a pasted server line: -1 when it is
 * none, otherwise its method index, with the challenge that is left written out.
 */
std::int32_t quillet_split(std::int32_t length)
{
    if (!Fits(length))
        return -1;
    const std::optional<OtpServerLine> line = SplitOtpServerLine(std::u16string_view(g_exchange, length));
    if (!line)
        return -1;
    WriteOut(std::u16string_view(line->challenge));
    return line->method;
}

/**
 * Checks method and challenge (`challengeUnits` units at the exchange area) and
 * the length of a pass phrase still to come, as quillet_start would: 0 when a
 * start would run, otherwise its outcome, with its message written out.
 */
std::int32_t quillet_check(std::int32_t method, std::int32_t challengeUnits, std::int32_t passUnits)
{
    const std::int32_t outcome = Check(method, challengeUnits, passUnits);
    WriteMessage(outcome);
    return outcome;
}

/**
 * Starts a calculation on `challengeUnits` units of challenge at the exchange
 * area and the `passUnits` units of pass phrase right behind them (not written
 * when there are too many). The whole area is wiped before this returns.
 * 0: under way (quillet_step); 1: bad challenge, 2: unknown method, 4: pass
 * phrase too long, each with its message written out.
 */
std::int32_t quillet_start(std::int32_t method, std::int32_t challengeUnits, std::int32_t passUnits,
                           std::int32_t rfcSha1)
{
    std::int32_t outcome = Check(method, challengeUnits, passUnits);
    if (outcome == 0) {
        OtpRequest request{method, std::u16string(g_exchange, challengeUnits),
                           std::u16string(g_exchange + challengeUnits, passUnits)};
        const ScopedWipe wipePassPhrase(request.passPhrase);
        WipeUnits(g_exchange, kExchangeUnits);
        const OtpOutcome started =
            g_stepper.Start(request, rfcSha1 != 0 ? OtpFoldOrder::RfcSha1 : OtpFoldOrder::DigestBytes);
        outcome = started == OtpOutcome::Ok ? 0 : started == OtpOutcome::BadChallenge ? 1 : 2;
    }
    WipeUnits(g_exchange, kExchangeUnits);
    WipeStackBelow();
    WriteMessage(outcome);
    return outcome;
}

/** Runs at most `passes` more passes; 1 once every pass is done, else 0. */
std::int32_t quillet_step(double passes)
{
    const auto limit = passes >= 1.8e19 ? ~std::uint64_t(0) : static_cast<std::uint64_t>(std::max(passes, 0.0));
    const bool done = g_stepper.Step(limit);
    WipeStackBelow();
    return done ? 1 : 0;
}

/** Passes done and due of the calculation under way (0 and 0 when there is none). */
double quillet_passes_done()
{
    return static_cast<double>(g_stepper.PassesDone());
}

double quillet_passes_due()
{
    return static_cast<double>(g_stepper.PassesDue());
}

/**
 * Ends the calculation. 0 once every pass is done, with the six words (each
 * followed by a space), a line feed and the next challenge written out;
 * otherwise 3 and nothing written. Either way nothing of the chain is kept.
 */
std::int32_t quillet_finish()
{
    const OtpResult result = g_stepper.Finish();
    WipeStackBelow();
    if (result.outcome != OtpOutcome::Ok)
        return 3;
    WriteOut(std::u16string_view(result.response + u'\n' + result.nextChallenge));
    return 0;
}

/** Abandons the calculation under way, wiping what it held. */
void quillet_cancel()
{
    g_stepper.Abandon();
}

}  // extern "C"
