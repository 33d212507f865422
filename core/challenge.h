#pragma once

// Reading and writing the challenge text "<count> <seed>".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/** `seed` without the white space before and after it, as a calculation takes it. */
[[nodiscard]] std::u16string_view TrimOtpSeed(std::u16string_view seed) noexcept;

/** Whether two seeds give the same chain: equal once A-Z are lower-cased, as the generators lower-case a seed. */
[[nodiscard]] bool SameOtpSeed(std::u16string_view a, std::u16string_view b) noexcept;

/** A seed as RFC 2289 wants it: 1 to 16 ASCII letters and digits. Servers take others, and some cut them. */
[[nodiscard]] bool IsRfc2289Seed(std::u16string_view seed) noexcept;

/** Splits at the first U+0020 (no other white space separates); nothing without one. */
[[nodiscard]] std::optional<OtpChallenge> ParseOtpChallenge(std::u16string_view challenge);

struct OtpServerLine {
    std::int32_t method;       // index of the method name the line starts with
    std::u16string challenge;  // the rest, without a trailing "ext" list or white space at either end
};

/**
 * A challenge line as a server prints it: "otp-md5 99 seed", with RFC 2243's "ext"
 * (or "ext,<set>,...") behind it on servers that take extended responses. Servers
 * in the manner of RFC 1760 print "s/key 99 seed", which is otp-md4. Only a line
 * that starts with one of these names and white space is one; white space before
 * the name and after the line is skipped, as a copy from a terminal brings it.
 * Any other text is nothing here.
 */
[[nodiscard]] std::optional<OtpServerLine> SplitOtpServerLine(std::u16string_view line);

/** The method of a name as the methods are named ("otp-md5"); -1 for any other word. */
[[nodiscard]] std::int32_t FindOtpMethodIndex(std::u16string_view name) noexcept;

/** The method of a server line's first word ("otp-md5", "s/key"); -1 for any other word. */
[[nodiscard]] std::int32_t FindOtpServerMethod(std::u16string_view word) noexcept;

/**
 * Every challenge in `text`, a server's prompt of any number of lines, such as
 * "otp-md5 498 lo1052 ext, Response: ". A challenge stands wherever a server-line
 * method name (FindOtpServerMethod) is a word of its own, between white space or
 * the text's ends, followed by a count of ASCII digits and a seed word; RFC 2243's
 * "ext" list may follow. Those words are read as SplitOtpServerLine reads a line.
 * The seed word may end in one of , ; : . (the prompt's own punctuation) and must
 * then be 1 to 16 ASCII letters and digits, as RFC 2289 has it; anything else at
 * that place is no challenge. One challenge repeated (same method and count, a
 * seed differing only in letter case, which hashes the same) is given once.
 */
[[nodiscard]] std::vector<OtpServerLine> FindOtpServerLines(std::u16string_view text);

/** "<max(count-1, 0)> <seed>"; the most negative count gives 0 as well. */
[[nodiscard]] std::u16string FormatNextChallenge(std::int32_t count, std::u16string_view seed);
