#include "core/otp.h"

#include "core/challenge.h"
#include "core/dictionary.h"

#include <algorithm>
#include <new>

namespace {

/**
 * The part every request shares: byte strings from the seed and the pass phrase,
 * the generator, and the wipes. Every copy of the pass phrase is spaces before its
 * storage goes, whatever `run` does or throws. Returns Ok, UnknownMethod (no
 * generator) or Cancelled (`run` said no).
 */
template <class TCreate, class TRun>
OtpOutcome RunRequest(OtpRequest& request, const OtpChallenge& challenge, TCreate create, TRun run)
{
    SecretWideString passCopy(request.passPhrase.data(), request.passPhrase.size());
    ScopedWipe wipeCopy(passCopy);

    ByteString seedBytes(challenge.seed.size(), 0x20);
    ByteString passBytes(passCopy.size(), 0x20);
    ScopedWipe wipePassBytes(passBytes);

    WipeSpaces(request.passPhrase);

    // Low 8 bits of each unit, deliberately: the digests have always seen the
    // pass phrase this way, and servers expect that.
    std::transform(challenge.seed.begin(), challenge.seed.end(), seedBytes.begin(),
                   [](char16_t c) { return static_cast<std::uint8_t>(c & 0xFF); });
    std::transform(passCopy.begin(), passCopy.end(), passBytes.begin(),
                   [](char16_t c) { return static_cast<std::uint8_t>(c & 0xFF); });
    WipeSpaces(passCopy);

    std::unique_ptr<COtpGenerator> generator = create();
    if (!generator) {
        WipeSpaces(passBytes);
        return OtpOutcome::UnknownMethod;
    }
    const bool finished = run(*generator, challenge.count, seedBytes, passBytes);
    WipeSpaces(passBytes);
    generator.reset();
    return finished ? OtpOutcome::Ok : OtpOutcome::Cancelled;
}

std::u16string SpellResponse(const WordList& indices)
{
    std::u16string response;
    for (const std::uint32_t index : indices) {
        response += GetOtpWord(static_cast<std::int32_t>(index & 0x7FFu));
        response += u' ';
    }
    return response;
}

constexpr std::uint64_t FoldedValue(std::uint32_t h0, std::uint32_t h1) noexcept
{
    // h0 carries x0 in its low byte; x0 is the most significant byte of the value.
    std::uint64_t value = 0;
    for (const std::uint32_t half : {h0, h1})
        for (int shift = 0; shift < 32; shift += 8)
            value = value << 8 | ((half >> shift) & 0xFFu);
    return value;
}

} // namespace

OtpResult CalculateOtp(OtpRequest& request, IChainObserver* observer)
{
    OtpResult result{OtpOutcome::BadChallenge, {}, {}};
    const std::optional<OtpChallenge> challenge = ParseOtpChallenge(request.challenge);
    if (!challenge)
        return result;

    WordList indices;
    result.outcome = RunRequest(
        request, *challenge, [&request] { return CreateOtpGenerator(request.method); },
        [&](COtpGenerator& generator, std::int32_t count, const ByteString& seed, const ByteString& passPhrase) {
            if (observer == nullptr) {
                generator.Generate(count, seed, passPhrase, indices);
                return true;
            }
            WordList folded;
            if (!generator.GenerateChain(count, seed, passPhrase, 1, folded, observer))
                return false;
            generator.Encode(folded, indices);
            return true;
        });
    if (result.outcome != OtpOutcome::Ok)
        return result;

    result.response = SpellResponse(indices);
    result.nextChallenge = FormatNextChallenge(challenge->count, challenge->seed);
    request.passPhrase.clear();
    return result;
}

OtpSeriesResult CalculateOtpSeries(OtpRequest& request, const OtpSeriesOptions& options, IOtpSeriesSink& sink)
{
    OtpSeriesResult result{OtpOutcome::BadChallenge, {}};
    const std::optional<OtpChallenge> challenge = ParseOtpChallenge(request.challenge);
    if (!challenge)
        return result;

    auto create = [&]() -> std::unique_ptr<COtpGenerator> {
        if (options.sha1RfcOrder && request.method == 2)
            return std::unique_ptr<COtpGenerator>(new (std::nothrow) COtpSha1RfcGenerator);
        return CreateOtpGenerator(request.method);
    };
    WordList folded;
    result.outcome = RunRequest(
        request, *challenge, create,
        [&](COtpGenerator& generator, std::int32_t count, const ByteString& seed, const ByteString& passPhrase) {
            return generator.GenerateChain(count, seed, passPhrase, options.responses, folded, options.observer);
        });
    if (result.outcome != OtpOutcome::Ok)
        return result;

    // The pass phrase is spaces by now: the sink sees nothing secret but the responses.
    for (std::size_t i = 0; i + 1 < folded.size(); i += 2) {
        // At most count + 1 entries, so count - i stays in range; a count of 0 or
        // less has one entry, with the count as given.
        const auto count = static_cast<std::int32_t>(challenge->count - static_cast<std::int64_t>(i / 2));
        if (!sink.OnOtpSeriesEntry(count, FoldedValue(folded[i], folded[i + 1]))) {
            result.outcome = OtpOutcome::Cancelled;
            return result;
        }
    }
    result.nextChallenge = FormatNextChallenge(challenge->count, challenge->seed);
    request.passPhrase.clear();
    return result;
}

std::array<std::uint16_t, 6> OtpWordIndices(std::uint64_t value) noexcept
{
    // 66 bits: the value, then a checksum of the sum of its 2-bit fields.
    std::uint32_t checksum = 0;
    for (std::uint64_t rest = value; rest != 0; rest >>= 2)
        checksum += static_cast<std::uint32_t>(rest & 3u);
    std::array<std::uint16_t, 6> indices{};
    for (int i = 0; i < 5; ++i)
        indices[i] = static_cast<std::uint16_t>((value >> (53 - 11 * i)) & 0x7FFu);
    indices[5] = static_cast<std::uint16_t>(((value & 0x1FFu) << 2) | (checksum & 3u));
    return indices;
}
