#pragma once

// Pass-phrase storage that never goes back to the heap holding the secret.

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

/** Fills n bytes at p with `fill`; the optimiser may not drop it, even right before a free. */
void WipeBytes(void* p, std::size_t n, unsigned char fill = 0x20) noexcept;

/** Allocator that overwrites every block with spaces before handing it back. */
template <class T>
struct WipingAllocator {
    using value_type = T;

    WipingAllocator() noexcept = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept
    {
        WipeSpaces(p, n);
        ::operator delete(p);
    }

    template <class U>
    bool operator==(const WipingAllocator<U>&) const noexcept { return true; }

private:
    static void WipeSpaces(T* p, std::size_t n) noexcept
    {
        if constexpr (sizeof(T) == 1) {
            WipeBytes(p, n);
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                T space = T(0x20);
                WipeBytes(p + i, sizeof(T), 0);
                *reinterpret_cast<volatile T*>(p + i) = space;
            }
        }
    }
};

/** Byte string: seed, pass phrase and their concatenation as the digests see them. */
using ByteString = std::vector<std::uint8_t, WipingAllocator<std::uint8_t>>;
/** Wide text that may hold the pass phrase. */
using SecretWideString = std::basic_string<char16_t, std::char_traits<char16_t>, WipingAllocator<char16_t>>;
/** Word list: folded halves in, word indices out. */
using WordList = std::vector<std::uint32_t>;
