/*
 * Turns a typed answer into its 64-bit value. Words splits the text at ASCII white space. Six
 * words that are all in the dictionary are decoded and checked by encoding them again. Anything
 * else must be hex digits, read across all the words as one run of exactly 16.
 */
#include "core/response.h"

#include "core/dictionary.h"
#include "core/otp.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace {

bool IsSpace(char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    // Each pass skips white space, then takes the run up to the next one; trailing white space
    // leaves an empty run, which is not kept.
    for (std::size_t at = 0; at < text.size();) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        if (end > at)
            words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

char Upper(char c) noexcept
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/** The dictionary index of `word`, without regard to case; -1 when it is none. */
int WordIndex(std::string_view word)
{
    if (word.empty() || word.size() > 4)
        return -1;
    for (int i = 0; i < 2048; ++i) {
        const char16_t* entry = GetOtpWord(i);
        std::size_t n = 0;
        while (n < word.size() && entry[n] != 0 && entry[n] == char16_t(Upper(word[n])))
            ++n;
        // Both must end together, so "AB" does not match an entry that goes on past it.
        if (n == word.size() && entry[n] == 0)
            return i;
    }
    return -1;
}

int HexDigit(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::uint64_t> ParseOtpResponse(std::string_view text)
{
    const std::vector<std::string_view> words = Words(text);
    if (words.size() == 6) {
        // 66 bits, 11 to a word: the value, then its checksum in the last word's low 2 bits.
        std::array<std::uint16_t, 6> indices{};
        bool allWords = true;
        for (std::size_t i = 0; i < 6 && allWords; ++i) {
            const int index = WordIndex(words[i]);
            allWords = index >= 0;
            indices[i] = static_cast<std::uint16_t>(index);
        }
        if (allWords) {
            std::uint64_t value = 0;
            for (std::size_t i = 0; i < 5; ++i)
                value = value << 11 | indices[i];
            // Five words give 55 bits; shifting 9 more and adding the sixth index's top 9 bits
            // makes 64, leaving its low 2 bits for the checksum.
            value = value << 9 | std::uint64_t(indices[5]) >> 2;
            // Encoding the value again gives the same six words only when the checksum holds.
            if (OtpWordIndices(value) == indices)
                return value;
            // Six dictionary words with a wrong checksum are no answer; they are not tried again
            // as hex.
            return std::nullopt;
        }
    }
    // Digits may be grouped freely: "0123 4567 89ab cdef" joins into 16, while empty text gives
    // none and fails.
    std::string digits;
    for (const std::string_view word : words) {
        for (const char c : word) {
            if (HexDigit(c) < 0)
                return std::nullopt;
            digits += c;
        }
    }
    if (digits.size() != 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits)
        value = value << 4 | std::uint64_t(HexDigit(c));
    return value;
}
