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
#include <cstdlib>
#include <filesystem>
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

/**
 * The program at `path` where an unprivileged user can run it: the build folder
 * may sit below one that only its owner can enter, so as root it is copied into
 * a fresh folder open to everyone, removed with this object. Path() is empty
 * when no copy could be made.
 */
class ReachableProgram {
public:
    explicit ReachableProgram(const std::string& path)
    {
        if (geteuid() != 0) {
            m_path = path;
            return;
        }
        char dir[] = "/tmp/quillet-guard-XXXXXX";
        if (mkdtemp(dir) == nullptr) {
            return;
        }
        m_dir = dir;
        namespace fs = std::filesystem;
        const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec;
        const std::string copy = m_dir + "/" + fs::path(path).filename().string();
        std::error_code error;
        fs::permissions(m_dir, open, error);
        if (!error && fs::copy_file(path, copy, error)) {
            fs::permissions(copy, open, error);
            if (!error) {
                m_path = copy;
            }
        }
    }
    ~ReachableProgram()
    {
        if (!m_dir.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_dir, ignored);
        }
    }
    ReachableProgram(const ReachableProgram&) = delete;
    ReachableProgram& operator=(const ReachableProgram&) = delete;

    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    std::string m_dir;
    std::string m_path;
};

/** The sanitizers' leak check, which would read a suppressions file the other user may not reach, is off. */
inline constexpr const char* kChildLeakOptions = "detect_leaks=0";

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
