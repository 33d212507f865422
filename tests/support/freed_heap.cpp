/*
 * Holds the state of one heap watch and checks each block about to be freed against it. Watch
 * stores the secret, minus its first character, in a byte buffer and a UTF-16 buffer, then raises
 * the scanning flag. SeeFreed, called by whichever hook sees the frees, searches each block for
 * either form and counts the matches. Stop lowers the flag and returns the count.
 */
#include "tests/support/freed_heap.h"

#include <algorithm>
#include <atomic>

namespace freed_heap {

namespace {

// Fixed room, so that watching allocates nothing of its own.
constexpr std::size_t kMaxSecret = 128;

struct Watched {
    std::atomic<bool> scanning{false};
    std::atomic<std::size_t> secretsFreed{0};
    char tail[kMaxSecret] = {};
    char16_t tail16[kMaxSecret] = {};
    std::size_t length = 0;
};
Watched g_watched;

}  // namespace

Blocks g_blocks;

void Watch(std::string_view secret)
{
    // Lowered first, so a free seen while the buffers are being rewritten does not search
    // half-written text.
    g_watched.scanning = false;
    const std::string_view tail = secret.substr(std::min<std::size_t>(1, secret.size()));
    g_watched.length = std::min(tail.size(), kMaxSecret);
    std::copy_n(tail.begin(), g_watched.length, g_watched.tail);
    // copy_n into char16_t widens each byte, which for ASCII is exactly its UTF-16 form.
    std::copy_n(tail.begin(), g_watched.length, g_watched.tail16);
    g_watched.secretsFreed = 0;
    g_watched.scanning = true;
}

std::size_t Stop()
{
    g_watched.scanning = false;
    return g_watched.secretsFreed;
}

bool Holds(const void* block, std::size_t size, const void* needle, std::size_t length)
{
    const auto* b = static_cast<const unsigned char*>(block);
    const auto* n = static_cast<const unsigned char*>(needle);
    return length != 0 && std::search(b, b + size, n, n + length) != b + size;
}

void SeeFreed(const void* block, std::size_t size) noexcept
{
    if (block == nullptr || !g_watched.scanning.load(std::memory_order_relaxed))
        return;
    if (Holds(block, size, g_watched.tail, g_watched.length)
        || Holds(block, size, g_watched.tail16, g_watched.length * sizeof(char16_t)))
        ++g_watched.secretsFreed;
}

}  // namespace freed_heap
