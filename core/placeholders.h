#pragma once

// Filling in %1, %2, ... of a message, in the manner of QString::arg, for code
// without Qt: the seed book's texts and quillet-cli's and quillet-askpass's
// terminal texts, in English or translated. One pass over the text, so a value
// that holds "%2" itself (a path, a host a server named) is never filled in again.

#include <initializer_list>
#include <string>
#include <string_view>

/** `text` with %1 to %9 replaced by `args` in order; a % sign before anything else, or past the last arg, stays. */
[[nodiscard]] std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> args);
