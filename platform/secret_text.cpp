/*
 * Passes a string's characters to WipeSpaces only while no other QString shares them, then empties
 * the string.
 */
#include "platform/secret_text.h"

#include "core/wipe.h"

namespace platform {

void WipeIfSole(QString& text) noexcept
{
    if (!text.isEmpty() && text.isDetached()) {
        WipeSpaces(reinterpret_cast<char16_t*>(text.data()), static_cast<std::size_t>(text.size()));
    }
    text.clear();
}

}  // namespace platform
