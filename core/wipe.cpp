#include "core/wipe.h"

#include <cstring>

void WipeBytes(void* p, std::size_t n, unsigned char fill) noexcept
{
    if (n == 0)
        return;
#if defined(__GNUC__) || defined(__clang__)
    std::memset(p, fill, n);
    // Tells the compiler that the memory is read afterwards, so the memset is not a
    // dead store even when the block is freed right after.
    __asm__ __volatile__("" : : "r"(p) : "memory");
#else
    volatile unsigned char* v = static_cast<unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = fill;
#endif
}
