// CalculateOtp on any method, challenge and pass phrase: never a crash, and
// every outcome keeps its promises about the response, the next challenge and
// what is left of the pass phrase.

#include "fuzz_driver.h"

#include "core/challenge.h"
#include "core/dictionary.h"
#include "core/otp.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

// Every count costs a digest pass; a higher one only makes a run slower, not
// its path different.
constexpr std::int32_t kMaxCount = 300;
constexpr std::size_t kMaxChallengeBytes = 256;
constexpr std::size_t kWordsInResponse = 6;

/** Spells what a series hands over as CalculateOtp spells its response. */
class OneResponse final : public IOtpSeriesSink {
public:
    bool OnOtpSeriesEntry(std::int32_t, std::uint64_t value) override
    {
        ++entries;
        for (const std::uint16_t index : OtpWordIndices(value)) {
            response += GetOtpWord(index);
            response += u' ';
        }
        return true;
    }
    std::size_t entries = 0;
    std::u16string response;
};

/** Bytes as text: one unit per byte, or little-endian pairs for units above U+00FF. */
std::u16string ToText(std::string_view bytes, bool pairs)
{
    std::u16string text;
    if (!pairs) {
        text.assign(bytes.begin(), bytes.end());
        for (char16_t& unit : text) {
            unit &= 0xFF;
        }
        return text;
    }
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        text.push_back(static_cast<char16_t>(low | high << 8));
    }
    return text;
}

const std::set<std::u16string_view>& Dictionary()
{
    static const std::set<std::u16string_view> words(std::begin(g_otpDictionary), std::end(g_otpDictionary));
    return words;
}

/** Six dictionary words of upper-case letters, each followed by exactly one space. */
void CheckResponse(std::u16string_view response)
{
    std::size_t words = 0;
    while (!response.empty()) {
        const std::size_t space = response.find(u' ');
        FUZZ_CHECK(space != std::u16string_view::npos);
        const std::u16string_view word = response.substr(0, space);
        FUZZ_CHECK(word.size() >= 1 && word.size() <= 4);
        FUZZ_CHECK(std::all_of(word.begin(), word.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; }));
        FUZZ_CHECK(Dictionary().contains(word));
        response.remove_prefix(space + 1);
        ++words;
    }
    FUZZ_CHECK(words == kWordsInResponse);
}

}  // namespace

void FuzzOne(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::int32_t method = input.ConsumeIntegral<std::int8_t>();
    const bool pairs = input.ConsumeBool();
    const std::u16string challenge = ToText(input.ConsumeRandomLengthString(kMaxChallengeBytes), pairs);
    const std::u16string passPhrase = ToText(input.ConsumeRemainingBytesAsString(), pairs);

    const std::optional<OtpChallenge> parsed = ParseOtpChallenge(challenge);
    FUZZ_CHECK(parsed.has_value() == (challenge.find(u' ') != std::u16string::npos));
    if (parsed && parsed->count > kMaxCount) {
        return;
    }

    OtpRequest request{method, challenge, passPhrase};
    const OtpResult result = CalculateOtp(request);
    // The check without a pass phrase decides as the calculation did.
    FUZZ_CHECK(CheckOtpRequest(method, challenge) == result.outcome);

    if (!parsed) {
        FUZZ_CHECK(result.outcome == OtpOutcome::BadChallenge);
        FUZZ_CHECK(request.passPhrase == passPhrase);
        FUZZ_CHECK(result.response.empty() && result.nextChallenge.empty());
        return;
    }
    if (method < 0 || method > 3) {
        FUZZ_CHECK(result.outcome == OtpOutcome::UnknownMethod);
        FUZZ_CHECK(request.passPhrase == std::u16string(passPhrase.size(), u' '));
        FUZZ_CHECK(result.response.empty() && result.nextChallenge.empty());
        return;
    }

    FUZZ_CHECK(result.outcome == OtpOutcome::Ok);
    FUZZ_CHECK(request.passPhrase.empty());
    CheckResponse(result.response);
    const std::optional<OtpChallenge> next = ParseOtpChallenge(result.nextChallenge);
    FUZZ_CHECK(next.has_value());
    FUZZ_CHECK(next->count == std::max<std::int64_t>(std::int64_t{parsed->count} - 1, 0));
    FUZZ_CHECK(next->seed == parsed->seed);

    // The series runs the same chain its own way; one response must agree.
    OtpRequest again{method, challenge, passPhrase};
    OneResponse sink;
    const OtpSeriesResult series = CalculateOtpSeries(again, OtpSeriesOptions{}, sink);
    FUZZ_CHECK(series.outcome == OtpOutcome::Ok);
    FUZZ_CHECK(sink.entries == 1);
    FUZZ_CHECK(sink.response == result.response);
    FUZZ_CHECK(series.nextChallenge == result.nextChallenge);
    FUZZ_CHECK(again.passPhrase.empty());
}
