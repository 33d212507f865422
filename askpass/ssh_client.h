#pragma once

// Whether the "(user@host) " before a prompt is ssh's own words. OpenSSH puts
// it before every keyboard-interactive prompt from 8.5 on; an older client puts
// nothing there, so the server writes the very start of the argument and can
// name any user@host it likes. Only a parent that is OpenSSH's ssh at 8.5 or
// later is believed, and that is read from the parent's program file, never by
// running anything: the ssh on PATH need not be the parent (GIT_SSH, rsync -e,
// scp -S), and the parent's program may be git, sudo -A or anything else.

#include <cstddef>
#include <string_view>

namespace askpass {

/** The first OpenSSH release that names the user@host before its prompts. */
inline constexpr int kSshNamesHostMajor = 8;
inline constexpr int kSshNamesHostMinor = 5;

/** The largest program file read; anything larger is not judged to be ssh. */
inline constexpr std::size_t kSshProgramMaxBytes = std::size_t{64} << 20;

struct OpenSshVersion {
    int major = 0;
    int minor = 0;
    friend auto operator<=>(const OpenSshVersion&, const OpenSshVersion&) = default;
};

/**
 * The highest "OpenSSH_<major>.<minor>" in a program's bytes; 0.0 without one.
 * ssh holds its own release ("OpenSSH_9.2p1") and, for its table of older
 * peers, the names of releases before it, so the highest is its own.
 */
[[nodiscard]] OpenSshVersion HighestOpenSshVersion(std::string_view bytes);

/**
 * The open program file `fd`: a regular file owned by root that neither its
 * group nor others may write, of at most kSshProgramMaxBytes, whose highest
 * OpenSSH release is 8.5 or later. Reads `fd` from its start with pread; it
 * stays open.
 */
[[nodiscard]] bool IsSshThatNamesHost(int fd);

/** The parent process's program judged by IsSshThatNamesHost; false wherever it cannot be opened. */
[[nodiscard]] bool ParentIsSshThatNamesHost();

}  // namespace askpass
