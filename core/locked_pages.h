#pragma once

// Keeps the memory of secrets out of swap: the pages a block touches stay
// locked in RAM while the block lives. Best effort: when the lock limit
// (RLIMIT_MEMLOCK) refuses, the block works unlocked, without a message.

#include <cstddef>

/** Locks the pages of a new block of `size` bytes at `p`. */
void LockSecretPages(const void* p, std::size_t size) noexcept;

/**
 * Unlocks the pages of a block given to LockSecretPages, once it is wiped and
 * before it is freed; a page that another such block still uses stays locked.
 */
void UnlockSecretPages(const void* p, std::size_t size) noexcept;
