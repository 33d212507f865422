#pragma once

// The helper's two ways of asking: dialogs on a display, or the terminal.

#include "askpass/book_seam.h"
#include "askpass/prompt.h"

namespace askpass {

/** The book the helper asks, or null (then nothing is asked). Not owned. */
void SetBook(IAskpassBook* book) noexcept;
[[nodiscard]] IAskpassBook* Book() noexcept;

/**
 * Asks in dialogs (a Qt application must exist), writes the answer to `out` and
 * returns the exit status: 0 when something was answered, 1 otherwise, with
 * nothing written.
 */
int RunDialogs(const Prompt& prompt, PromptMode mode, int out);

/** The same on the terminal `tty` (open for reading and writing), in English. */
int RunTerminal(const Prompt& prompt, PromptMode mode, int tty, int out);

}  // namespace askpass
