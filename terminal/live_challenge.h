#pragma once

// Which challenge on a terminal is live: the one a program it relays is asking
// about right now, not one in a file being shown, a log scrolling past or an
// editor's buffer. quillet-cli run answers only a live challenge, and only
// after the user presses its key.
//
// The watch sees the program's output as it is relayed, byte for byte, and
// keeps just enough of it: the text of the last few lines as a terminal would
// show them (escape sequences taken out, carriage returns and backspaces
// applied), and whether the program is on the alternate screen. A challenge is
// live when
// - it ends the output, with nothing after it but RFC 2243's "ext" list, a
//   prompt word and the prompt's punctuation and white space ("Response:",
//   "Password:", "S/Key Password:", "otp-md5 99 ke1234 ext, Response: ");
// - the output has been quiet for kLiveChallengeQuiet since;
// - the program is not on the alternate screen.
// Echo on the program's terminal is the relay's to check (PtyRelay::EchoOff).
// Only a challenge in plain ASCII, as RFC 2289 writes it, is ever live.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/** How long the output must be quiet after a challenge before it counts as asked. */
inline constexpr std::chrono::milliseconds kLiveChallengeQuiet{150};

struct LiveChallenge {
    std::int32_t method = 0;  // index into kOtpMethodNames; "s/key" is otp-md4
    std::int32_t count = 0;   // 0 to 2147483647
    std::string seed;         // as shown (letter case kept), 1 to 16 ASCII letters and digits
    // How far into the output (LiveChallengeWatch::OutputSize) it ended: the
    // same challenge seen again later is a new prompt (a server that refused).
    std::uint64_t seenAt = 0;

    /** "otp-md5 99 ke1234": the method's name, the count in decimal, the seed as shown. */
    [[nodiscard]] std::string Canonical() const;
};

class LiveChallengeWatch {
public:
    using Clock = std::chrono::steady_clock;

    /** The program's output, as it went to the user's terminal, at `now`. */
    void Output(std::string_view bytes, Clock::time_point now);

    /**
     * The live challenge at `now`, if there is one: at the end of the output,
     * quiet for kLiveChallengeQuiet, not on the alternate screen.
     */
    [[nodiscard]] std::optional<LiveChallenge> Live(Clock::time_point now) const;

    /** Whether the program has switched to the alternate screen (and not back). */
    [[nodiscard]] bool AlternateScreen() const noexcept;

    /** Every byte of output seen so far: unchanged means nothing more was printed. */
    [[nodiscard]] std::uint64_t OutputSize() const noexcept;

private:
    // (the implementation's state)
};
