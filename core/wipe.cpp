#include "core/wipe.h"

#include <algorithm>

namespace {

/**
 * The only place that stores a wipe. A store into memory that is freed right after
 * is dead to the optimiser; these stores must stay.
 */
template <class T>
void Fill(T* p, std::size_t n, T value) noexcept
{
    if (n == 0)
        return;
#if defined(__GNUC__) || defined(__clang__)
    std::fill_n(p, n, value);
    // Tells the compiler that the memory is read afterwards, so the fill is not a
    // dead store even when the block is freed right after.
    __asm__ __volatile__("" : : "r"(p) : "memory");
#else
    volatile T* v = p;
    for (std::size_t i = 0; i < n; ++i)
        v[i] = value;
#endif
}

}  // namespace

void WipeBytes(void* p, std::size_t n, unsigned char fill) noexcept
{
    Fill(static_cast<unsigned char*>(p), n, fill);
}

void WipeUnits(char16_t* p, std::size_t n) noexcept
{
    Fill(p, n, u' ');
}
