#pragma once

// Reading and writing the challenge text "<count> <seed>".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct OtpChallenge {
    std::int32_t count;
    std::u16string seed;  // trimmed, case as typed
};

/** True for the Unicode White_Space characters; independent of the process locale. */
[[nodiscard]] bool IsOtpWhiteSpace(char16_t c) noexcept;

/**
 * The count at the start of `text`: leading white space, an optional sign, then the
 * ASCII digits up to the first other character. No digits give 0; values beyond the
 * 32-bit range give the nearer 32-bit limit.
 */
[[nodiscard]] std::int32_t ParseOtpCount(std::u16string_view text) noexcept;

/** Splits at the first U+0020 (no other white space separates); nothing without one. */
[[nodiscard]] std::optional<OtpChallenge> ParseOtpChallenge(std::u16string_view challenge);

/** "<max(count-1, 0)> <seed>"; the most negative count gives 0 as well. */
[[nodiscard]] std::u16string FormatNextChallenge(std::int32_t count, std::u16string_view seed);
