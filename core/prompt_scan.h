#pragma once

// A server's prompt as a person sees it. The server writes the prompt, and a
// prompt that only looks like a challenge must not collect the pass phrase in a
// field whose text goes to the server as typed; nor may it hide, reorder or
// overwrite what is shown. On ICU, so the desktop's programs and the fuzz build
// share it; the web app asks no server and leaves it out.

#include <string>
#include <string_view>

/**
 * The text made plain, as the lookalike check reads it: Unicode compatibility
 * normalisation (NFKC), every default-ignorable, control and format character
 * removed, every dash (Pd) read as '-', each look-alike mapped to its prototype
 * (UTS #39's skeleton, which also reads the slash-like characters as '/'), then
 * case folded. ASCII text keeps its letters, but for case and ICU's "m" as "rn".
 */
[[nodiscard]] std::u16string PlainOtpPromptText(std::u16string_view text);

/**
 * Whether `text`, a server's prompt (after ssh's "(user@host) "), reads as a
 * one-time-password prompt once made plain: it names "otp-" or "s/key", each
 * made plain the same way, or it is only "Response:". A character left outside
 * ASCII, or one carrying a combining mark, stands for any letter of those
 * names, so what cannot be made plain counts as one (never the other way).
 */
[[nodiscard]] bool LooksLikeOtpPrompt(std::u16string_view text);

/**
 * Whether the display writes `c` as <U+XXXX>: every control (but the line feed),
 * format, bidirectional control and default-ignorable character, every space but
 * U+0020, the line and paragraph separators, and any surrogate.
 */
[[nodiscard]] bool IsEscapedForDisplay(char32_t c);

/**
 * The text as it may be shown: line feeds kept, every character IsEscapedForDisplay
 * names, and any lone surrogate, written as <U+XXXX> (a carriage return too, also
 * before a line feed). Nothing can then reorder, hide or overwrite what is shown,
 * in a window or on a terminal.
 */
[[nodiscard]] std::u16string EscapeForDisplay(std::u16string_view text);
