#pragma once

#include <cstdint>

/** The 2048 words of the RFC 2289 dictionary, in its order; constant for the whole run. */
extern const char16_t* const g_otpDictionary[2048];

/** The word for `index`, reduced to its low 11 bits; never null, never freed by the caller. */
const char16_t* GetOtpWord(std::int32_t index) noexcept;
