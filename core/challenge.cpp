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

namespace {

std::u16string_view TrimStart(std::u16string_view text) noexcept
{
    while (!text.empty() && IsOtpWhiteSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

std::u16string_view TrimEnd(std::u16string_view text) noexcept
{
    while (!text.empty() && IsOtpWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::u16string_view TrimOtpSeed(std::u16string_view seed) noexcept
{
    return TrimEnd(TrimStart(seed));
}

bool SameOtpSeed(std::u16string_view a, std::u16string_view b) noexcept
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return LowerOtpSeedUnit(x) == LowerOtpSeedUnit(y); });
}

bool IsRfc2289Seed(std::u16string_view seed) noexcept
{
    constexpr std::size_t kMaxLength = 16;
    const auto alnum = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    return !seed.empty() && seed.size() <= kMaxLength && std::all_of(seed.begin(), seed.end(), alnum);
}

std::optional<OtpChallenge> ParseOtpChallenge(std::u16string_view challenge)
{
    const std::size_t space = challenge.find(u' ');
    if (space == std::u16string_view::npos)
        return std::nullopt;

    return OtpChallenge{ParseOtpCount(challenge.substr(0, space)),
                        std::u16string(TrimOtpSeed(challenge.substr(space + 1)))};
}

std::int32_t FindOtpMethodIndex(std::u16string_view name) noexcept
{
    for (std::size_t method = 0; method < std::size(kOtpMethodNames); ++method) {
        const std::string_view known = kOtpMethodNames[method];
        if (std::equal(name.begin(), name.end(), known.begin(), known.end()))
            return static_cast<std::int32_t>(method);
    }
    return -1;
}

std::int32_t FindOtpServerMethod(std::u16string_view word) noexcept
{
    // RFC 1760's name, from before the methods had names of their own; it was always MD4.
    return word == u"s/key" ? kOtpMd4Method : FindOtpMethodIndex(word);
}

std::optional<OtpServerLine> SplitOtpServerLine(std::u16string_view line)
{
    // A terminal's copy often brings a space or a line end along; a line missed for
    // that would go to the plain parse and answer for count 0 without a word.
    line = TrimStart(line);
    const auto nameEnd = std::find_if(line.begin(), line.end(), IsOtpWhiteSpace);
    if (nameEnd == line.end())
        return std::nullopt;
    const std::size_t nameLength = static_cast<std::size_t>(nameEnd - line.begin());
    const std::int32_t method = FindOtpServerMethod(line.substr(0, nameLength));
    if (method < 0)
        return std::nullopt;
    std::u16string_view rest = TrimEnd(TrimStart(line.substr(nameLength)));

    // RFC 2243's capability list, "ext" or "ext,<set>,...", is the last word after
    // the count and the seed; a seed that reads "ext" stays.
    const auto lastBreak = std::find_if(rest.rbegin(), rest.rend(), IsOtpWhiteSpace);
    const std::u16string_view lastWord = rest.substr(static_cast<std::size_t>(rest.rend() - lastBreak));
    const std::u16string_view countAndSeed = TrimEnd(rest.substr(0, rest.size() - lastWord.size()));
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

namespace {

/** The word of `text` that starts at `from`: up to the next white space or the end. */
std::u16string_view WordAt(std::u16string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && !IsOtpWhiteSpace(text[end]))
        ++end;
    return text.substr(from, end - from);
}

/** Where the word after the one ending at `from` starts; text.size() when none follows. */
std::size_t NextWord(std::u16string_view text, std::size_t from)
{
    while (from < text.size() && IsOtpWhiteSpace(text[from]))
        ++from;
    return from;
}

bool IsAsciiDigit(char16_t c) noexcept
{
    return c >= u'0' && c <= u'9';
}

bool SameChallenge(const OtpServerLine& a, const OtpServerLine& b)
{
    // The seed's case does not count, as in the chain; the count's digits have none.
    return a.method == b.method && SameOtpSeed(a.challenge, b.challenge);
}

/** The server line that starts with the method word at `at`, cut out of the prompt around it. */
std::optional<OtpServerLine> ServerLineAt(std::u16string_view text, std::size_t at)
{
    const std::u16string_view name = WordAt(text, at);
    if (FindOtpServerMethod(name) < 0)
        return std::nullopt;
    const std::size_t countAt = NextWord(text, at + name.size());
    const std::u16string_view count = WordAt(text, countAt);
    if (count.empty() || !std::all_of(count.begin(), count.end(), IsAsciiDigit))
        return std::nullopt;
    const std::size_t seedAt = NextWord(text, countAt + count.size());
    std::u16string_view seed = WordAt(text, seedAt);
    // The prompt's punctuation after the seed, as in "lo1052, Response:", is not the seed's.
    const bool punctuated =
        !seed.empty() && std::u16string_view(u",;:.").find(seed.back()) != std::u16string_view::npos;
    if (punctuated)
        seed.remove_suffix(1);
    if (!IsRfc2289Seed(seed))
        return std::nullopt;

    std::u16string line(name);
    line += u' ';
    line += count;
    line += u' ';
    line += seed;
    if (!punctuated) {
        // "ext" with or without its list, itself perhaps followed by the prompt's comma.
        std::u16string_view ext = WordAt(text, NextWord(text, seedAt + seed.size()));
        if (!ext.empty() && std::u16string_view(u",;:.").find(ext.back()) != std::u16string_view::npos)
            ext.remove_suffix(1);
        if (ext == u"ext" || ext.starts_with(u"ext,")) {
            line += u' ';
            line += ext;
        }
    }
    return SplitOtpServerLine(line);
}

}  // namespace

std::vector<OtpServerLine> FindOtpServerLines(std::u16string_view text)
{
    std::vector<OtpServerLine> found;
    for (std::size_t at = NextWord(text, 0); at < text.size();) {
        if (std::optional<OtpServerLine> line = ServerLineAt(text, at)) {
            const bool seen = std::any_of(found.begin(), found.end(),
                                          [&line](const OtpServerLine& known) { return SameChallenge(known, *line); });
            if (!seen)
                found.push_back(std::move(*line));
        }
        at = NextWord(text, at + WordAt(text, at).size());
    }
    return found;
}
