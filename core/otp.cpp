#include "core/otp.h"

#include "core/challenge.h"
#include "core/dictionary.h"
#include "core/encoding.h"

#include <algorithm>

namespace {

/** A request as far as it is judged before the pass phrase is used. */
struct CheckedRequest {
    OtpOutcome outcome;                     // Ok, BadChallenge or UnknownMethod
    std::optional<OtpChallenge> challenge;  // set unless BadChallenge
    const OtpMethod* method;                // set on Ok
};

/** Every request's first decision, in one order: the challenge, then the method. */
CheckedRequest CheckRequest(std::int32_t method, std::u16string_view challenge, OtpFoldOrder order)
{
    CheckedRequest checked{OtpOutcome::BadChallenge, ParseOtpChallenge(challenge), nullptr};
    if (!checked.challenge)
        return checked;
    checked.method = FindOtpMethod(method, order);
    checked.outcome = checked.method != nullptr ? OtpOutcome::Ok : OtpOutcome::UnknownMethod;
    return checked;
}

/**
 * The part every request shares once its challenge has passed: byte strings from
 * the seed and the pass phrase, and the wipes. Every copy of the pass phrase is
 * spaces before its storage goes, whatever `run` does or throws; an unknown
 * method is told only after the pass phrase is spaces, as the calculation always
 * has. Returns Ok, UnknownMethod (no row) or Cancelled (`run` said no).
 */
template <class TRun>
OtpOutcome RunRequest(OtpRequest& request, const CheckedRequest& checked, TRun run)
{
    const OtpChallenge& challenge = *checked.challenge;
    SecretWideString passCopy(request.passPhrase.data(), request.passPhrase.size());
    const ScopedWipe wipeCopy(passCopy);

    ByteString seedBytes(challenge.seed.size(), 0x20);
    ByteString passBytes(passCopy.size(), 0x20);
    const ScopedWipe wipePassBytes(passBytes);

    WipeSpaces(request.passPhrase);

    std::transform(challenge.seed.begin(), challenge.seed.end(), seedBytes.begin(), OtpUnitByte);
    std::transform(passCopy.begin(), passCopy.end(), passBytes.begin(), OtpUnitByte);
    WipeSpaces(passCopy);

    if (checked.method == nullptr) {
        WipeSpaces(passBytes);
        return OtpOutcome::UnknownMethod;
    }
    const bool finished = run(*checked.method, challenge.count, seedBytes, passBytes);
    WipeSpaces(passBytes);
    return finished ? OtpOutcome::Ok : OtpOutcome::Cancelled;
}

template <class Indices>
std::u16string SpellResponse(const Indices& indices)
{
    // Room for the longest answer first: growing would free a buffer that holds
    // all but its last space, unwiped.
    std::u16string response;
    response.reserve(indices.size() * 5);
    for (const auto index : indices) {
        response += GetOtpWord(static_cast<std::int32_t>(index & 0x7FFu));
        response += u' ';
    }
    return response;
}

constexpr std::uint64_t FoldedValue(std::uint32_t h0, std::uint32_t h1) noexcept
{
    // h0 carries x0 in its low byte; x0 is the most significant byte of the value.
    return std::uint64_t(__builtin_bswap32(h0)) << 32 | __builtin_bswap32(h1);
}

}  // namespace

OtpResult CalculateOtp(OtpRequest& request, IChainObserver* observer, OtpFoldOrder order)
{
    OtpResult result{OtpOutcome::BadChallenge, {}, {}};
    const CheckedRequest checked = CheckRequest(request.method, request.challenge, order);
    if (checked.outcome == OtpOutcome::BadChallenge)
        return result;
    const OtpChallenge& challenge = *checked.challenge;

    WordList folded;
    result.outcome = RunRequest(
        request, checked,
        [&](const OtpMethod& method, std::int32_t count, const ByteString& seed, const ByteString& passPhrase) {
            return method.chain(count, seed, passPhrase, 1, folded, observer);
        });
    if (result.outcome != OtpOutcome::Ok)
        return result;

    result.response = SpellResponse(OtpWordIndices(FoldedValue(folded[0], folded[1])));
    result.nextChallenge = FormatNextChallenge(challenge.count, challenge.seed);
    request.passPhrase.clear();
    return result;
}

OtpOutcome CheckOtpRequest(std::int32_t method, std::u16string_view challenge)
{
    // Every method has a row in the default order, so the order changes nothing here.
    return CheckRequest(method, challenge, OtpFoldOrder::DigestBytes).outcome;
}

OtpSeriesResult CalculateOtpSeries(OtpRequest& request, const OtpSeriesOptions& options, IOtpSeriesSink& sink)
{
    OtpSeriesResult result{OtpOutcome::BadChallenge, {}};
    const OtpFoldOrder order = options.sha1RfcOrder ? OtpFoldOrder::RfcSha1 : OtpFoldOrder::DigestBytes;
    const CheckedRequest checked = CheckRequest(request.method, request.challenge, order);
    if (checked.outcome == OtpOutcome::BadChallenge)
        return result;
    const OtpChallenge& challenge = *checked.challenge;

    // The series is passes `bottom` to `due` of one chain. Walked back in pieces of
    // about sqrt(N) passes, it holds one checkpoint per piece and one piece at a
    // time: memory grows with sqrt(N), and the passes run at most twice.
    const std::uint64_t due = OtpPassesDue(challenge.count);
    const std::uint64_t responses = std::min<std::uint64_t>(options.responses, due);
    std::uint64_t piece = 1;
    while (piece * piece < responses)
        ++piece;
    const std::uint64_t pieces = (responses + piece - 1) / piece;
    const std::uint64_t bottom = due - responses + 1;
    WordList checkpoints(2 * pieces);
    WordList passes(2 * piece);

    const OtpMethod* walked = nullptr;
    result.outcome = RunRequest(
        request, checked,
        [&](const OtpMethod& method, std::int32_t count, const ByteString& seed, const ByteString& passPhrase) {
            walked = &method;
            return method.walk.checkpoints(count, seed, passPhrase, bottom, piece, static_cast<std::uint32_t>(pieces),
                                           checkpoints.data(), options.observer);
        });
    if (result.outcome != OtpOutcome::Ok)
        return result;

    // The pass phrase is spaces by now: the rest needs nothing secret but the responses.
    const auto resume = walked->walk.resume;
    for (std::uint64_t k = 0; k < pieces; ++k) {
        // Piece k from the top starts at its checkpoint; only the topmost may be short.
        const std::uint32_t* start = checkpoints.data() + 2 * k;
        const std::uint64_t first = bottom + (pieces - 1 - k) * piece;
        const auto length = static_cast<std::uint32_t>(std::min(piece, due - first + 1));
        resume(start, length - 1, passes.data());
        for (std::uint32_t i = length; i-- > 0;) {
            const std::uint32_t* pair = i == 0 ? start : passes.data() + 2 * std::size_t(i - 1);
            // Pass `due` carries the challenge's own count, so this stays in range even
            // for a count of 0 or less.
            const auto entryCount = static_cast<std::int32_t>(challenge.count - std::int64_t(due - (first + i)));
            if (!sink.OnOtpSeriesEntry(entryCount, FoldedValue(pair[0], pair[1]))) {
                result.outcome = OtpOutcome::Cancelled;
                return result;
            }
        }
    }
    result.nextChallenge = FormatNextChallenge(challenge.count, challenge.seed);
    request.passPhrase.clear();
    return result;
}

OtpOutcome COtpStepper::Start(OtpRequest& request, OtpFoldOrder order)
{
    Abandon();
    const CheckedRequest checked = CheckRequest(request.method, request.challenge, order);
    if (checked.outcome == OtpOutcome::BadChallenge)
        return OtpOutcome::BadChallenge;
    const OtpChallenge& challenge = *checked.challenge;

    const OtpOutcome outcome =
        RunRequest(request, checked,
                   [&](const OtpMethod& method, std::int32_t, const ByteString& seed, const ByteString& passPhrase) {
                       // The first pass alone, kept as the walk's one checkpoint.
                       m_method = &method;
                       return method.walk.checkpoints(0, seed, passPhrase, 1, 1, 1, m_pair, nullptr);
                   });
    if (outcome != OtpOutcome::Ok) {
        m_method = nullptr;
        return outcome;
    }

    m_count = challenge.count;
    m_seed = challenge.seed;
    m_done = 1;
    m_due = OtpPassesDue(challenge.count);
    request.passPhrase.clear();
    return OtpOutcome::Ok;
}

bool COtpStepper::Step(std::uint64_t passes) noexcept
{
    if (m_method == nullptr)
        return false;
    // The walk hands back every pass it runs, and wipes the stack it ran on after
    // each call; a block of 1024 passes keeps both out of sight.
    constexpr std::uint32_t kBlock = 1024;
    std::uint32_t block[2 * kBlock];
    std::uint64_t left = std::min(passes, m_due - m_done);
    while (left != 0) {
        const auto run = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, kBlock));
        m_method->walk.resume(m_pair, run, block);
        std::copy_n(block + 2 * std::size_t(run - 1), 2, m_pair);
        m_done += run;
        left -= run;
    }
    WipeBytes(block, sizeof block, 0);
    return m_done == m_due;
}

OtpResult COtpStepper::Finish()
{
    OtpResult result{OtpOutcome::Cancelled, {}, {}};
    if (m_method != nullptr && m_done == m_due) {
        result.outcome = OtpOutcome::Ok;
        result.response = SpellResponse(OtpWordIndices(FoldedValue(m_pair[0], m_pair[1])));
        result.nextChallenge = FormatNextChallenge(m_count, m_seed);
    }
    Abandon();
    return result;
}

void COtpStepper::Abandon() noexcept
{
    WipeBytes(m_pair, sizeof m_pair, 0);
    m_method = nullptr;
    m_done = 0;
    m_due = 0;
    m_count = 0;
    m_seed.clear();
}

std::array<std::uint16_t, 6> OtpWordIndices(std::uint64_t value) noexcept
{
    // Back to h0 and h1, x0 in the low byte of h0, as the chain folds them.
    const std::uint32_t pair[2] = {__builtin_bswap32(static_cast<std::uint32_t>(value >> 32)),
                                   __builtin_bswap32(static_cast<std::uint32_t>(value))};
    std::array<std::uint16_t, 6> indices{};
    std::size_t next = 0;
    // Two words never reach the accumulator's end, so nothing throws here.
    EncodeOtpIndices(pair, 2, [&](std::uint32_t index) { indices[next++] = static_cast<std::uint16_t>(index); });
    return indices;
}
