#include "core/locked_pages.h"

#include <cstdint>
#include <mutex>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// mlock is not counted: one munlock frees a page however many blocks share it.
// So every locked block is noted, and a page is locked by the first block on it
// and unlocked when the last one goes. The secrets alive at one time are a few
// strings; a block beyond the table is simply not locked.
constexpr std::size_t kMaxBlocks = 64;

struct Block {
    std::uintptr_t begin = 0;
    std::size_t size = 0;
    std::uintptr_t firstPage = 0;
    std::uintptr_t lastPage = 0;
};

std::mutex g_mutex;
Block g_blocks[kMaxBlocks];

std::uintptr_t PageSize() noexcept
{
    static const std::uintptr_t size = [] {
        const long reported = sysconf(_SC_PAGESIZE);
        return reported > 0 ? static_cast<std::uintptr_t>(reported) : std::uintptr_t{4096};
    }();
    return size;
}

Block Pages(const void* p, std::size_t size) noexcept
{
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t mask = ~(PageSize() - 1);
    return {begin, size, begin & mask, (begin + size - 1) & mask};
}

/** Whether a noted block other than `self` touches `page`. */
bool Shared(std::uintptr_t page, const Block* self) noexcept
{
    for (const Block& block : g_blocks) {
        if (&block != self && block.size != 0 && block.firstPage <= page && page <= block.lastPage) {
            return true;
        }
    }
    return false;
}

/** Applies `change` (mlock or munlock) to each run of the block's pages that no other block touches. */
template <class Change>
void ChangeUnshared(const Block& block, const Block* self, Change change) noexcept
{
    const std::uintptr_t page = PageSize();
    std::uintptr_t runStart = 0;
    bool inRun = false;
    for (std::uintptr_t at = block.firstPage;; at += page) {
        const bool mine = !Shared(at, self);
        if (mine && !inRun) {
            runStart = at;
            inRun = true;
        }
        if (inRun && (!mine || at == block.lastPage)) {
            const std::uintptr_t runEnd = mine ? at + page : at;
            // A refusal (the lock limit) leaves the pages as they were; nothing to report.
            static_cast<void>(change(reinterpret_cast<void*>(runStart), runEnd - runStart));
            inRun = false;
        }
        if (at == block.lastPage) {
            break;
        }
    }
}

}  // namespace

void LockSecretPages(const void* p, std::size_t size) noexcept
{
    if (p == nullptr || size == 0) {
        return;
    }
    const std::lock_guard<std::mutex> lock(g_mutex);
    for (Block& slot : g_blocks) {
        if (slot.size == 0) {
            slot = Pages(p, size);
            ChangeUnshared(slot, &slot, [](void* at, std::size_t length) { return mlock(at, length); });
            return;
        }
    }
}

void UnlockSecretPages(const void* p, std::size_t size) noexcept
{
    if (p == nullptr || size == 0) {
        return;
    }
    const std::lock_guard<std::mutex> lock(g_mutex);
    for (Block& slot : g_blocks) {
        if (slot.size == size && slot.begin == reinterpret_cast<std::uintptr_t>(p)) {
            const Block gone = slot;
            slot = Block{};
            ChangeUnshared(gone, nullptr, [](void* at, std::size_t length) { return munlock(at, length); });
            return;
        }
    }
}
