#include "core/locked_pages.h"

// A browser gives a page no say over where its memory goes: the secret's blocks
// are wiped all the same, but nothing keeps them out of swap.

void LockSecretPages(const void*, std::size_t) noexcept {}
void UnlockSecretPages(const void*, std::size_t) noexcept {}
