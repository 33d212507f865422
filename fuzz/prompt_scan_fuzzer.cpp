// A server's prompt, which the server writes, read as quillet-askpass reads it:
// the challenge it answers is plain ASCII; a prompt that reads as "otp-" or
// "s/key" once made plain is never taken for a plain prompt; and nothing the
// display escapes is left in what it shows.

#include "fuzz_driver.h"

#include "core/challenge.h"
#include "core/methods.h"
#include "core/prompt_scan.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <unicode/unistr.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace {

/** As ssh hands it over, UTF-8 with any damage read as U+FFFD, or any UTF-16, lone surrogates included. */
std::u16string PromptText(FuzzedDataProvider& input)
{
    if (input.ConsumeBool()) {
        const std::string bytes = input.ConsumeRemainingBytesAsString();
        const icu::UnicodeString text = icu::UnicodeString::fromUTF8(bytes);
        return {text.getBuffer(), static_cast<std::size_t>(text.length())};
    }
    const std::vector<std::uint8_t> bytes = input.ConsumeRemainingBytes<std::uint8_t>();
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
    return text;
}

bool IsPlainAscii(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x20 && c < 0x7F; });
}

}  // namespace

void FuzzOne(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::u16string text = PromptText(input);

    const std::vector<OtpServerLine> found = FindOtpServerLines(text);
    for (const OtpServerLine& line : found) {
        FUZZ_CHECK(line.method >= 0 && line.method < static_cast<std::int32_t>(std::size(kOtpMethodNames)));
        FUZZ_CHECK(IsPlainAscii(line.challenge));
        FUZZ_CHECK(ParseOtpChallenge(line.challenge).has_value());
    }

    // The check's own pipeline: a prompt whose plain text holds a plain name gets
    // the calculator, whatever else the wildcard rule may add to that.
    const std::u16string plain = PlainOtpPromptText(text);
    const bool namesOne = plain.find(PlainOtpPromptText(u"otp-")) != std::u16string::npos
        || plain.find(PlainOtpPromptText(u"s/key")) != std::u16string::npos;
    if (found.empty() && namesOne)
        FUZZ_CHECK(LooksLikeOtpPrompt(text));

    // What is shown holds nothing that would be escaped, so escaping it again changes nothing.
    const std::u16string shown = EscapeForDisplay(text);
    FUZZ_CHECK(EscapeForDisplay(shown) == shown);
    FUZZ_CHECK(std::count(shown.begin(), shown.end(), u'\r') == 0);
}
