#pragma once

// Small conversions shared by the core tests.

#include "core/dictionary.h"
#include "core/generator.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

inline ByteString Bytes(std::string_view text)
{
    return ByteString(text.begin(), text.end());
}

/** x0..x7 of a folded (h0, h1) as 16 upper-case hex digits. */
inline std::string FoldedHex(std::uint32_t h0, std::uint32_t h1)
{
    std::string hex;
    char digits[3];
    for (const std::uint32_t half : {h0, h1})
        for (int shift = 0; shift < 32; shift += 8) {
            std::snprintf(digits, sizeof digits, "%02X", unsigned((half >> shift) & 0xFF));
            hex += digits;
        }
    return hex;
}

/** Words for the indices, joined by single spaces (the RFC's spelling). */
inline std::string WordsOf(const WordList& indices)
{
    std::string words;
    for (const std::uint32_t index : indices) {
        if (!words.empty())
            words += ' ';
        for (const char16_t* w = GetOtpWord(static_cast<std::int32_t>(index)); *w != 0; ++w)
            words += static_cast<char>(*w);
    }
    return words;
}

inline std::string Narrow(std::u16string_view text)
{
    std::string out;
    for (const char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}
