#include "core/challenge.h"

#include "core/methods.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

bool IsOtpWhiteSpace(char16_t c) noexcept
{
    switch (c) {
    // clang-format off
    case 0x0009: case 0x000A: case 0x000B: case 0x000C: case 0x000D:
    case 0x0020: case 0x0085: case 0x00A0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        // clang-format on
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::int32_t ParseOtpCount(std::u16string_view text) noexcept
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

    std::size_t i = 0;
    while (i < text.size() && IsOtpWhiteSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Stops growing one past the most negative magnitude, so any run of digits
    // saturates instead of overflowing.
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - u'0'), -kMin);
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp(value, kMin, kMax));
}

std::optional<OtpChallenge> ParseOtpChallenge(std::u16string_view challenge)
{
    const std::size_t space = challenge.find(u' ');
    if (space == std::u16string_view::npos)
        return std::nullopt;

    std::u16string_view seed = challenge.substr(space + 1);
    while (!seed.empty() && IsOtpWhiteSpace(seed.front()))
        seed.remove_prefix(1);
    while (!seed.empty() && IsOtpWhiteSpace(seed.back()))
        seed.remove_suffix(1);
    return OtpChallenge{ParseOtpCount(challenge.substr(0, space)), std::u16string(seed)};
}

std::int32_t FindOtpServerMethod(std::u16string_view word) noexcept
{
    const auto is = [word](std::string_view name) { return std::equal(word.begin(), word.end(), name.begin(), name.end()); };
    for (std::size_t method = 0; method < std::size(kOtpMethodNames); ++method) {
        if (is(kOtpMethodNames[method]))
            return static_cast<std::int32_t>(method);
    }
    // RFC 1760's name, from before the methods had names of their own; it was always MD4.
    if (is("s/key"))
        return kOtpMd4Method;
    return -1;
}

std::optional<OtpServerLine> SplitOtpServerLine(std::u16string_view line)
{
    const auto trimEnd = [](std::u16string_view text) {
        while (!text.empty() && IsOtpWhiteSpace(text.back()))
            text.remove_suffix(1);
        return text;
    };

    const auto nameEnd = std::find_if(line.begin(), line.end(), IsOtpWhiteSpace);
    if (nameEnd == line.end())
        return std::nullopt;
    const std::size_t nameLength = static_cast<std::size_t>(nameEnd - line.begin());
    const std::int32_t method = FindOtpServerMethod(line.substr(0, nameLength));
    if (method < 0)
        return std::nullopt;
    std::u16string_view rest = line.substr(nameLength);
    while (!rest.empty() && IsOtpWhiteSpace(rest.front()))
        rest.remove_prefix(1);

    // RFC 2243's capability list, "ext" or "ext,<set>,...", is the last word after
    // the count and the seed; a seed that reads "ext" stays.
    const std::u16string_view body = trimEnd(rest);
    const auto lastBreak = std::find_if(body.rbegin(), body.rend(), IsOtpWhiteSpace);
    const std::u16string_view lastWord = body.substr(static_cast<std::size_t>(body.rend() - lastBreak));
    const std::u16string_view countAndSeed = trimEnd(body.substr(0, body.size() - lastWord.size()));
    if ((lastWord == u"ext" || lastWord.starts_with(u"ext,"))
        && std::any_of(countAndSeed.begin(), countAndSeed.end(), IsOtpWhiteSpace))
        rest = countAndSeed;
    return OtpServerLine{method, std::u16string(rest)};
}

std::u16string FormatNextChallenge(std::int32_t count, std::u16string_view seed)
{
    const std::int64_t next = std::max<std::int64_t>(std::int64_t(count) - 1, 0);
    const std::string digits = std::to_string(next);
    std::u16string text(digits.begin(), digits.end());
    text += u' ';
    text += seed;
    return text;
}
