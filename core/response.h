#pragma once

// A one-time password as it comes back from a person or another program:
// RFC 2289's six dictionary words, or its 64 bits in hex. Before such text is
// typed into a login on someone's behalf, it must be one of the two and
// nothing else: a line that is not could be anything, a pass phrase included.

#include <cstdint>
#include <optional>
#include <string_view>

/**
 * The 64-bit value of `text`: six words of RFC 2289's dictionary, in any
 * letter case, separated by white space, whose 2-bit checksum holds; or 16 hex
 * digits, in any case, in groups separated by white space. White space before
 * and after is allowed; anything else is no answer.
 */
[[nodiscard]] std::optional<std::uint64_t> ParseOtpResponse(std::string_view text);
