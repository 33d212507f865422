// The heap watch on global operator new and delete: each block carries its size
// in front of it, so a delete knows how much to search.

#include "tests/support/freed_heap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Room in front of each block for its size, keeping the block aligned.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) noexcept
{
    void* raw = std::malloc(size + kHeader);
    if (raw == nullptr)
        return nullptr;
    std::memcpy(raw, &size, sizeof size);
    freed_heap::Blocks& blocks = freed_heap::g_blocks;
    if (blocks.counting)
        ++blocks.allocations;
    blocks.live += size;
    blocks.peak = std::max(blocks.peak, blocks.live);
    return static_cast<unsigned char*>(raw) + kHeader;
}

void Free(void* p) noexcept
{
    if (p == nullptr)
        return;
    unsigned char* raw = static_cast<unsigned char*>(p) - kHeader;
    std::size_t size;
    std::memcpy(&size, raw, sizeof size);
    freed_heap::SeeFreed(p, size);
    freed_heap::g_blocks.live -= size;
    std::free(raw);
}

void* AllocateOrThrow(std::size_t size)
{
    if (void* p = Allocate(size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

bool freed_heap::WatchFrees()
{
    return true;
}

void* operator new(std::size_t size)
{
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}
void operator delete(void* p) noexcept
{
    Free(p);
}
void operator delete[](void* p) noexcept
{
    Free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    Free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    Free(p);
}
