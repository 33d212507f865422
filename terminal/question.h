#pragma once

// A yes-or-no question on a terminal, for the seed book's questions and the
// like, which come just before a pass phrase is asked.

#include "core/wipe.h"

#include <string_view>

/**
 * Only a whole word: "y" or "yes", or the catalogue's own two words for them in
 * the user's language ("j" and "ja" in German), each also with its first letter
 * or all of it in upper case. "yesterday", "y es" or a pass phrase that starts
 * with a y is no. Never the locale's YESEXPR: it matches a mere first letter.
 */
[[nodiscard]] bool IsYesAnswer(const ByteString& answer);

/**
 * Asks `question` on the terminal `tty` and says the decision back: "yes", or
 * `declined`. A user who is ahead of the question may type the pass phrase
 * here, so what was typed before it is thrown away, the answer is read with
 * echo off into wiping storage (the question says "typing hidden"), and only a
 * whole yes word is yes (IsYesAnswer). `question` and `declined` come translated.
 */
[[nodiscard]] bool AskYesNo(int tty, std::string_view question, std::string_view declined);
