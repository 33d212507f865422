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

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/** How long the output must be quiet after a challenge before it counts as asked. */
inline constexpr std::chrono::milliseconds kLiveChallengeQuiet{150};

struct LiveChallenge {
    std::int32_t method = 0;  // index into kOtpMethodNames; "s/key" is otp-md4
    std::int32_t count = 0;   // 0 to 2147483647
    std::string seed;         // as shown (letter case kept), 1 to 16 ASCII letters and digits
    // LiveChallengeWatch::OutputSize() just after the byte that wrote the
    // challenge's last character (the seed's, or the "ext" list's): the same
    // challenge written again later is a new prompt (a server that refused),
    // while a line end, a colour or a prompt redrawn after it is not.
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
    // One character cell a byte: printable ASCII, or kHidden for anything that
    // can be no part of a challenge (other characters, concealed text, cells
    // whose content is unknown).
    struct Line {
        std::string cells;
        std::vector<std::uint64_t> writtenAt;  // OutputSize() after the byte that wrote each cell
    };
    enum class Parse : std::uint8_t { Ground, Escape, Csi, CsiIgnore, Osc, String };

    void Decode(unsigned char byte);
    void Take(int unit);
    void Control(int code);
    void Begin(Parse state);
    void Collect(int byte);
    void EscapeDispatch(int final);
    void CsiDispatch(int final);
    void Sgr(std::string_view parameters);
    void PrivateModes(std::string_view parameters, bool set);
    void AnsiModes(std::string_view parameters, bool set);
    void EraseInLine(std::string_view parameters);
    void Print(char cell, bool oneColumn);
    void PrintAscii(int code);
    void Backspace();
    void Tab();
    void CarriageReturn();
    void LineFeed();
    void Uncertain();
    void EnterAlternateScreen();
    void LeaveAlternateScreen();
    void Reset();
    [[nodiscard]] bool Exact() const noexcept { return columnKnown_ && columnsExact_; }

    // UTF-8 decoding, carried across pieces.
    int utf8Due_ = 0;
    unsigned char utf8Lead_ = 0;

    // The escape sequence being read: a CSI's parameters and intermediates or
    // an escape's intermediates, up to a bound; a string's content is not kept.
    Parse parse_ = Parse::Ground;
    std::string sequence_;
    bool sequenceTooLong_ = false;

    // The main screen's last lines; the current one is still being written.
    std::deque<Line> lines_;
    Line current_;
    std::size_t column_ = 0;
    bool columnKnown_ = true;   // column_ is the terminal's cursor column
    bool columnsExact_ = true;  // every cell of the current line is one column wide
    bool uncertain_ = false;    // the current line is not what the terminal shows

    bool alternate_ = false;
    bool concealed_ = false;
    bool insert_ = false;
    bool synchronized_ = false;
    bool tabStopsChanged_ = false;
    std::array<bool, 4> asciiSet_{true, true, true, true};  // G0-G3 hold ASCII
    int shiftedIn_ = 0;
    int singleShift_ = -1;

    std::uint64_t outputSize_ = 0;
    Clock::time_point lastOutput_{};
};
