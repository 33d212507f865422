#pragma once

// A watch on the heap of a test binary: while it watches, every block about to
// be freed is searched for a secret, as bytes and as UTF-16. Two ways to see the
// frees, each replacing a global, so a test that links one runs as an
// executable of its own:
// - quillet_freed_heap_new replaces global operator new and delete, and also
//   counts blocks and bytes (for the core and quillet-cli, whose texts are C++'s);
// - quillet_freed_heap_free watches free() itself, through AddressSanitizer's
//   hook in that build (for Qt, whose texts live in malloc's blocks).

#include <atomic>
#include <cstddef>
#include <string_view>

namespace freed_heap {

/**
 * Starts watching for `secret`, ASCII, whose UTF-16 form is sought too, from a
 * count of 0. It is sought without its first character: clear() writes a NUL
 * there, so a copy emptied but never overwritten would not match whole.
 */
void Watch(std::string_view secret);

/** Stops watching: how many freed blocks held the secret since Watch. */
std::size_t Stop();

/** Whether the `length` bytes at `needle` stand anywhere in the `size` bytes at `block`. */
[[nodiscard]] bool Holds(const void* block, std::size_t size, const void* needle, std::size_t length);

/** Looks at a block about to be freed, as the way that sees the frees calls it. */
void SeeFreed(const void* block, std::size_t size) noexcept;

/** Makes the frees seen where that needs a hook (AddressSanitizer's); false when it could not. */
bool WatchFrees();

/** What quillet_freed_heap_new keeps besides: the blocks it hands out and the bytes in use. */
struct Blocks {
    bool counting = false;
    std::size_t allocations = 0;  // blocks handed out while `counting`
    std::size_t live = 0;         // bytes in blocks not yet freed
    std::size_t peak = 0;         // the most `live` has been since `peak` was last set
};
extern Blocks g_blocks;

}  // namespace freed_heap
