#include "askpass/ssh_client.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

namespace askpass {

namespace {

/** The digits at `at` as a number, `at` moved past them; false without digits or past int's range. */
bool ReadNumber(std::string_view bytes, std::size_t& at, int& number)
{
    const char* first = bytes.data() + at;
    const char* last = bytes.data() + bytes.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // from_chars takes a sign; a version has none.
    if (error != std::errc() || end == first || *first == '-') {
        return false;
    }
    at += static_cast<std::size_t>(end - first);
    return true;
}

/** The whole file behind `fd` from its start, or false when it is larger than kSshProgramMaxBytes or cannot be read. */
bool ReadWhole(int fd, std::size_t sizeHint, std::string& bytes)
{
    bytes.resize(sizeHint + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (bytes.size() > kSshProgramMaxBytes) {
                return false;
            }
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = pread(fd, bytes.data() + have, bytes.size() - have, static_cast<off_t>(have));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    return have <= kSshProgramMaxBytes;
}

}  // namespace

OpenSshVersion HighestOpenSshVersion(std::string_view bytes)
{
    static constexpr std::string_view kName = "OpenSSH_";
    OpenSshVersion highest;
    for (std::size_t at = bytes.find(kName); at != std::string_view::npos; at = bytes.find(kName, at)) {
        at += kName.size();
        OpenSshVersion found;
        if (!ReadNumber(bytes, at, found.major) || at >= bytes.size() || bytes[at] != '.') {
            continue;
        }
        ++at;
        if (ReadNumber(bytes, at, found.minor) && found > highest) {
            highest = found;
        }
    }
    return highest;
}

bool IsSshThatNamesHost(int fd)
{
    struct stat about {};
    if (fstat(fd, &about) != 0 || !S_ISREG(about.st_mode) || about.st_uid != 0
        || (about.st_mode & (S_IWGRP | S_IWOTH)) != 0 || about.st_size < 0
        || static_cast<std::size_t>(about.st_size) > kSshProgramMaxBytes) {
        return false;
    }
    std::string bytes;
    if (!ReadWhole(fd, static_cast<std::size_t>(about.st_size), bytes)) {
        return false;
    }
    return HighestOpenSshVersion(bytes) >= OpenSshVersion{kSshNamesHostMajor, kSshNamesHostMinor};
}

bool ParentIsSshThatNamesHost()
{
#if defined(__linux__)
    const pid_t parent = getppid();
    if (parent <= 1) {
        return false;
    }
    // The link opens the program the parent runs, even once its file was removed or replaced.
    const std::string path = "/proc/" + std::to_string(parent) + "/exe";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    // Gone before the open, and its number taken by another process: the helper has a new parent by now.
    const bool sameParent = getppid() == parent;
    const bool ssh = sameParent && IsSshThatNamesHost(fd);
    close(fd);
    return ssh;
#else
    return false;
#endif
}

}  // namespace askpass
