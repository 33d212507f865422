// The heap watch on free() itself: replaced here, or through AddressSanitizer's
// free hook in that build, whose allocator a replaced free() would bypass.

#include "tests/support/freed_heap.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_HEAP_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUILLET_HEAP_UNDER_ASAN 1
#endif

#if defined(QUILLET_HEAP_UNDER_ASAN)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                         void (*freeHook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);

namespace {

void OnMalloc(const volatile void* /*p*/, std::size_t /*size*/) {}
void OnFree(const volatile void* p)
{
    // Called before the block goes back, while it still holds what it held.
    freed_heap::SeeFreed(const_cast<const void*>(p), __sanitizer_get_allocated_size(p));
}

}  // namespace

bool freed_heap::WatchFrees()
{
    return __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
}

#else

#include <malloc.h>

extern "C" void __libc_free(void* p);

// Every free in the process, Qt's included, comes here first; glibc's own
// allocator does the rest.
extern "C" void free(void* p) noexcept
{
    if (p != nullptr)
        freed_heap::SeeFreed(p, malloc_usable_size(p));
    __libc_free(p);
}

bool freed_heap::WatchFrees()
{
    return true;
}

#endif
