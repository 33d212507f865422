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

#if defined(__GNUC__) || defined(__clang__)
__attribute__((noinline))
#endif
void WipeCallTraces() noexcept
{
    // This frame lies where the frames of the caller's last calls lay.
    unsigned char area[kWipedStackBytes];
    WipeBytes(area, sizeof area, 0);
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    // The registers a call need not keep; the others come back as the caller had them.
    __asm__ __volatile__(
        "pxor %%xmm0, %%xmm0\n\tpxor %%xmm1, %%xmm1\n\tpxor %%xmm2, %%xmm2\n\t"
        "pxor %%xmm3, %%xmm3\n\tpxor %%xmm4, %%xmm4\n\tpxor %%xmm5, %%xmm5\n\t"
        "pxor %%xmm6, %%xmm6\n\tpxor %%xmm7, %%xmm7\n\tpxor %%xmm8, %%xmm8\n\t"
        "pxor %%xmm9, %%xmm9\n\tpxor %%xmm10, %%xmm10\n\tpxor %%xmm11, %%xmm11\n\t"
        "pxor %%xmm12, %%xmm12\n\tpxor %%xmm13, %%xmm13\n\tpxor %%xmm14, %%xmm14\n\t"
        "pxor %%xmm15, %%xmm15\n\txorl %%eax, %%eax\n\txorl %%ecx, %%ecx\n\t"
        "xorl %%edx, %%edx\n\txorl %%esi, %%esi\n\txorl %%edi, %%edi\n\t"
        "xorl %%r8d, %%r8d\n\txorl %%r9d, %%r9d\n\txorl %%r10d, %%r10d\n\txorl %%r11d, %%r11d"
        :
        :
        : "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "xmm8", "xmm9", "xmm10", "xmm11", "xmm12",
          "xmm13", "xmm14", "xmm15", "rax", "rcx", "rdx", "rsi", "rdi", "r8", "r9", "r10", "r11", "cc", "memory");
#endif
}
