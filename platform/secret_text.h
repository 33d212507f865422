#pragma once

// Wiping a secret that Qt holds as text.

#include <QString>

namespace platform {

/**
 * Overwrites the text with spaces where it is this string's own, then empties
 * the string. A text still shared (with a field, say) is left to its other
 * owner, which wipes it when it lets go: writing into it here would detach a
 * fresh copy and wipe only that.
 */
void WipeIfSole(QString& text) noexcept;

}  // namespace platform
