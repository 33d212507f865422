#pragma once

// Pass-phrase storage that never goes back to the heap holding the secret.

#include "core/locked_pages.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

/** Fills n bytes at p with `fill`; the optimiser may not drop it, even right before a free. */
void WipeBytes(void* p, std::size_t n, unsigned char fill = 0x20) noexcept;

/**
 * Overwrites what the calls its caller made last may have left of their values:
 * the stack below the caller, kWipedStackBytes deep, and on x86-64 the registers
 * a call may leave values in. A frame's locals and the registers its callees save
 * stay in memory once it returns, and a signal (Ctrl-C) stores every register in
 * a frame below the interrupted code.
 */
void WipeCallTraces() noexcept;
inline constexpr std::size_t kWipedStackBytes = 16 * 1024;

/** Overwrites n UTF-16 units at p with U+0020, as WipeBytes does bytes. */
void WipeUnits(char16_t* p, std::size_t n) noexcept;

/** Overwrites n characters at p with spaces: 0x20 in bytes, U+0020 in UTF-16 units. */
template <class T>
void WipeSpaces(T* p, std::size_t n) noexcept
{
    // A 16-bit unit must read as a space, not as 0x2020, so it cannot go through WipeBytes.
    static_assert(sizeof(T) == 1 || std::is_same_v<T, char16_t>, "secrets are held as bytes or UTF-16 units");
    if constexpr (sizeof(T) == 1)
        WipeBytes(p, n);
    else
        WipeUnits(p, n);
}

namespace wipe_detail {

/**
 * Spaces over the whole buffer of `s`, then its length back. The units between the
 * length and the capacity may still hold a secret (a text that shrank, or one
 * assigned over a longer one), but only the text may be written: growing it within
 * its capacity makes them text without a new buffer, and the terminating null is
 * left alone.
 */
template <class Container>
void WipeCapacity(Container& s) noexcept
{
    const std::size_t length = s.size();
    s.resize(s.capacity(), typename Container::value_type(0x20));
    WipeSpaces(s.data(), s.size());
    s.resize(length);
}

}  // namespace wipe_detail

/** Overwrites the whole buffer of `s` with spaces, its spare capacity too; its length stays. */
template <class CharT, class Traits, class Alloc>
void WipeSpaces(std::basic_string<CharT, Traits, Alloc>& s) noexcept
{
    wipe_detail::WipeCapacity(s);
}

/** The same for a byte string or any vector of bytes. */
template <class T, class Alloc>
void WipeSpaces(std::vector<T, Alloc>& v) noexcept
{
    wipe_detail::WipeCapacity(v);
}

/**
 * The one guard for a secret string or byte string: wipes its whole buffer with
 * spaces when the scope ends, on every path. Explicit wipes may come earlier; this
 * one makes sure an exception or an early return cannot skip them.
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
    WipingAllocator(const WipingAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        T* p = static_cast<T*>(::operator new(n * sizeof(T)));
        // Out of swap while it lives, as far as the lock limit allows.
        LockSecretPages(p, n * sizeof(T));
        return p;
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        // The whole block, not just the used part: a container may have left a
        // secret beyond its current size.
        WipeSpaces(p, n);
        UnlockSecretPages(p, n * sizeof(T));
        // Unsized: Clang enables the sized form only with -fsized-deallocation.
        ::operator delete(p);
    }

    template <class U>
    bool operator==(const WipingAllocator<U>&) const noexcept
    {
        return true;
    }
};

/** Byte string: seed, pass phrase and their concatenation as the digests see them. */
using ByteString = std::vector<std::uint8_t, WipingAllocator<std::uint8_t>>;
/** Wide text that may hold the pass phrase. Short texts live inside the object, where
    the allocator cannot reach them: wipe the text itself (WipeSpaces, ScopedWipe) too. */
using SecretWideString = std::basic_string<char16_t, std::char_traits<char16_t>, WipingAllocator<char16_t>>;
