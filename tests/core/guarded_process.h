#pragma once

// How another process sees whether a running Quillet program guards itself: its
// core-file limit from /proc/PID/limits, and whether it is dumpable from the
// owner of /proc/PID/environ, which the kernel hands to root for a non-dumpable
// process (that is what keeps the process's own user out of it).
// Root's processes belong to root either way, so a test running as root starts
// the program as an unprivileged user (BecomeUnprivileged, in the child).

#include <grp.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace quillet_test {

inline constexpr uid_t kNobody = 65534;

/** In a child before exec: gives up root, so that its /proc entry can show the difference. */
inline bool BecomeUnprivileged() noexcept
{
    if (geteuid() != 0) {
        return true;
    }
    return setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0
        && setresuid(kNobody, kNobody, kNobody) == 0;
}

struct GuardSeen {
    bool running = false;    // /proc/PID was there and not root's own process
    std::string coreLimits;  // "soft hard" from /proc/PID/limits, e.g. "0 0"
    bool dumpable = true;
};

inline GuardSeen SeeGuard(pid_t pid)
{
    GuardSeen seen;
    const std::string dir = "/proc/" + std::to_string(pid);
    std::ifstream status(dir + "/status");
    std::string line;
    uid_t uid = 0;
    bool uidKnown = false;
    while (std::getline(status, line)) {
        if (line.rfind("Uid:", 0) == 0) {
            std::istringstream(line.substr(4)) >> uid;
            uidKnown = true;
        }
    }
    struct stat info {};
    if (!uidKnown || uid == 0 || stat((dir + "/environ").c_str(), &info) != 0) {
        return seen;
    }
    seen.running = true;
    seen.dumpable = info.st_uid != 0;
    std::ifstream limits(dir + "/limits");
    while (std::getline(limits, line)) {
        if (line.rfind("Max core file size", 0) == 0) {
            std::istringstream fields(line.substr(18));
            std::string soft;
            std::string hard;
            fields >> soft >> hard;
            seen.coreLimits = soft + ' ' + hard;
        }
    }
    return seen;
}

/**
 * Watches `pid`, started (exec done) as a user other than root, until it shows
 * the guard; gives up once `limit` has passed, so a program without the guard
 * fails instead of hanging the test.
 */
inline GuardSeen AwaitGuard(pid_t pid, std::chrono::milliseconds limit = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        GuardSeen seen = SeeGuard(pid);
        if ((seen.running && !seen.dumpable && seen.coreLimits == "0 0") || !seen.running
            || std::chrono::steady_clock::now() > deadline) {
            return seen;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace quillet_test
