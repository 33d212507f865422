// What the core does for the process around the pass phrase: the guard against
// core files and same-user inspection, and the locked pages of the wiping
// allocator, measured by the kernel's count of this process's locked memory
// (VmLck). Both change the process, so they run as an executable of their own.

#include "tests/core/guarded_process.h"

#include "core/process_guard.h"
#include "core/wipe.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

/** This process's locked memory in kB, as /proc/self/status has it. */
long LockedKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmLck:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

long Kb(std::size_t pages)
{
    return static_cast<long>(pages * kPage / 1024);
}

std::uintptr_t PageOf(const void* p)
{
    return reinterpret_cast<std::uintptr_t>(p) & ~(kPage - 1);
}

/**
 * Whether locking shows in VmLck here: the lock limit or root's capability may
 * allow none, and AddressSanitizer turns mlock into a call that does nothing.
 */
bool LockingShows()
{
    std::vector<char> probe(4 * kPage);
    const long before = LockedKb();
    if (mlock(probe.data(), probe.size()) != 0) {
        return false;
    }
    const bool shows = LockedKb() > before;
    munlock(probe.data(), probe.size());
    return shows;
}

/** In a child: guards the process twice over and ends with 0 when it shows. */
[[noreturn]] void GuardAndLook()
{
    const bool quiet = GuardProcess().empty() && GuardProcess().empty();
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    const bool ok = quiet && core.rlim_cur == 0 && core.rlim_max == 0 && prctl(PR_GET_DUMPABLE) == 0;
    std::_Exit(ok ? 0 : 1);
}

/** In a child that may lock nothing: a secret still works, and nothing is said. */
[[noreturn]] void AllocateWithoutLocking()
{
    // Root's capability would lock beyond any limit.
    const rlimit none{0, 0};
    const bool limited = quillet_test::BecomeUnprivileged() && setrlimit(RLIMIT_MEMLOCK, &none) == 0;
    ByteString secret(2 * kPage, 'x');
    secret.push_back('y');
    const bool ok = limited && LockedKb() == 0 && secret.size() == 2 * kPage + 1 && secret.back() == 'y';
    std::_Exit(ok ? 0 : 1);
}

TEST(ProcessGuardTest, CoreFilesOffAndNotDumpable)
{
    // In a child, so that this process stays as it was.
    EXPECT_EXIT(GuardAndLook(), testing::ExitedWithCode(0), "^$");
}

TEST(LockedPagesTest, ASecretBlockIsLockedWhileItLives)
{
    if (!LockingShows()) {
        GTEST_SKIP() << "no memory can be locked here, or the lock does not show";
    }
    const long before = LockedKb();
    {
        ByteString secret;
        secret.reserve(3 * kPage);
        secret.assign(3 * kPage, 'x');
        EXPECT_GE(LockedKb(), before + Kb(3));
        // Never more than the pages the block touches.
        EXPECT_LE(LockedKb(), before + Kb(4));
    }
    EXPECT_EQ(LockedKb(), before);
}

TEST(LockedPagesTest, APageSharedByTwoBlocksStaysLockedUntilBothAreGone)
{
    if (!LockingShows()) {
        GTEST_SKIP() << "no memory can be locked here, or the lock does not show";
    }
    const long before = LockedKb();
    WipingAllocator<char> allocator;
    constexpr std::size_t kSize = 32;
    std::vector<char*> blocks;
    std::pair<char*, char*> shared{nullptr, nullptr};
    for (int i = 0; i < 32 && shared.first == nullptr; ++i) {
        char* block = allocator.allocate(kSize);
        for (char* other : blocks) {
            if (PageOf(block) == PageOf(block + kSize - 1) && PageOf(other) == PageOf(other + kSize - 1)
                && PageOf(block) == PageOf(other)) {
                shared = {other, block};
            }
        }
        blocks.push_back(block);
    }
    ASSERT_NE(shared.first, nullptr) << "no two small blocks on one page";
    for (char* block : blocks) {
        if (block != shared.first && block != shared.second) {
            allocator.deallocate(block, kSize);
        }
    }

    EXPECT_EQ(LockedKb(), before + Kb(1));
    allocator.deallocate(shared.first, kSize);
    EXPECT_EQ(LockedKb(), before + Kb(1)) << "the other block's page was unlocked under it";
    allocator.deallocate(shared.second, kSize);
    EXPECT_EQ(LockedKb(), before);
}

TEST(LockedPagesTest, RefusedByTheLockLimitItWorksUnlockedAndSaysNothing)
{
    EXPECT_EXIT(AllocateWithoutLocking(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
