#pragma once

// What ssh hands the helper: the server's prompt, read with suspicion. The
// server writes it, so nothing in it is trusted beyond the challenge it holds.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace askpass {

/** The longest prompt taken, in bytes as ssh passes it, and the most lines. */
inline constexpr qsizetype kPromptMaxBytes = 2048;
inline constexpr int kPromptMaxLines = 20;

/** What SSH_ASKPASS_PROMPT asks for. */
enum class PromptMode { Entry, Confirm, Notice };

/**
 * Whether a "(user@host) " at the start may be taken as ssh's: only when the
 * parent is OpenSSH's ssh at 8.5 or later (ssh_client.h). Before 8.5 ssh writes
 * none, and the server's text starts the argument.
 */
enum class HostPrefix { FromSsh, Unproven };

[[nodiscard]] PromptMode ReadPromptMode(const QByteArray& variable);

struct Prompt {
    enum class Kind {
        Challenge,  // exactly one challenge: answered with the pass phrase
        Lookalike,  // reads like a one-time-password prompt, holds no valid challenge
        Plain,      // anything else: the text typed goes to the host as it stands
        Refused,    // the server asked for more than a prompt may
    };
    Kind kind = Kind::Plain;
    QString userHost;  // from ssh's "(user@host) " at the very start; empty without one
    QString text;      // the server's own text, after that prefix
    bool hostUnknown = false;  // HostPrefix::Unproven: no userHost, and any "(user@host) " stays in `text`
    std::int32_t method = -1;
    QString challenge;  // "<count> <seed>", for Kind::Challenge
    std::int32_t count = 0;
    QString seed;
    QString refusal;  // why, in English, for Kind::Refused (translated where it is shown)
};

/**
 * Reads the argument ssh passes. Under Confirm and Notice no challenge is looked
 * for. Over kPromptMaxBytes bytes or kPromptMaxLines lines, two different
 * challenges, or a challenge whose count is above 2147483647, is Refused. With
 * HostPrefix::Unproven the host is unknown.
 */
[[nodiscard]] Prompt ReadPrompt(const QByteArray& argument, PromptMode mode, HostPrefix hostPrefix);

/**
 * Only under Entry: the text reads as "otp-" or "s/key" once made plain (look-alike
 * letters, dashes and slashes, what shows nothing, case), or is only "Response:".
 * The core's LooksLikeOtpPrompt.
 */
[[nodiscard]] bool LooksLikeOtpPrompt(const QString& text);

/**
 * The text as it may be shown: line feeds kept; every other control, format,
 * bidirectional control and default-ignorable character, every space but U+0020,
 * a carriage return before a line feed too, and any lone surrogate, written as
 * <U+XXXX>. Nothing can then reorder, hide or overwrite what is shown, in a
 * window or on a terminal. The core's EscapeForDisplay.
 */
[[nodiscard]] QString EscapeForDisplay(const QString& text);

/** "otp-md5 498 lo1052": what the helper will answer, the count as computed ("0498" is 498). */
[[nodiscard]] QString DescribeChallenge(const Prompt& prompt);

}  // namespace askpass
