#pragma once

// Pass-phrase storage that never goes back to the heap holding the secret.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

/** Fills n bytes at p with `fill`; the optimiser may not drop it, even right before a free. */
void WipeBytes(void* p, std::size_t n, unsigned char fill = 0x20) noexcept;

/** Overwrites n characters at p with spaces (0x20 or U+0020), like WipeBytes. */
template <class T>
void WipeSpaces(T* p, std::size_t n) noexcept
{
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (sizeof(T) == 1) {
        WipeBytes(p, n);
    } else {
        // Each unit must read as a space, not as 0x2020; volatile stores keep the
        // compiler from dropping them.
        volatile T* v = p;
        for (std::size_t i = 0; i < n; ++i)
            v[i] = T(0x20);
    }
}

/** Overwrites the whole text of `s` with spaces; its length stays. */
template <class String>
void WipeSpaces(String& s) noexcept
{
    WipeSpaces(s.data(), s.size());
}

/**
 * Wipes a secret string or byte string with spaces when the scope ends, on every path.
 * Explicit wipes may come earlier; this one makes sure an exception cannot skip them.
 */
template <class String>
class ScopedWipe {
public:
    explicit ScopedWipe(String& s) noexcept : m_s(s) {}
    ScopedWipe(const ScopedWipe&) = delete;
    ScopedWipe& operator=(const ScopedWipe&) = delete;
    ~ScopedWipe() { WipeSpaces(m_s); }

private:
    String& m_s;
};

/** Allocator that overwrites every block with spaces before handing it back. */
template <class T>
struct WipingAllocator {
    using value_type = T;

    WipingAllocator() noexcept = default;
    template <class U>
    WipingAllocator(const WipingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        // The whole block, not just the used part: a container may have left a
        // secret beyond its current size.
        WipeSpaces(p, n);
        ::operator delete(p, n * sizeof(T));
    }

    template <class U>
    bool operator==(const WipingAllocator<U>&) const noexcept { return true; }
};

/** Byte string: seed, pass phrase and their concatenation as the digests see them. */
using ByteString = std::vector<std::uint8_t, WipingAllocator<std::uint8_t>>;
/** Wide text that may hold the pass phrase. Short texts live inside the object, where
    the allocator cannot reach them: wipe the text itself (WipeSpaces, ScopedWipe) too. */
using SecretWideString = std::basic_string<char16_t, std::char_traits<char16_t>, WipingAllocator<char16_t>>;
