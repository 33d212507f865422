#include "core/process_guard.h"

#include <cerrno>
#include <cstring>

#include <sys/resource.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace {

void AddFailure(std::string& report, const char* what, int error)
{
    report += report.empty() ? "" : "; ";
    report += what;
    report += " (";
    report += std::strerror(error);
    report += ')';
}

}  // namespace

std::string GuardProcess()
{
    std::string report;
    // The hard limit too, so that nothing later in the process can raise it again.
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_CORE, &none) != 0) {
        AddFailure(report, "cannot turn off core files", errno);
    }
#if defined(__linux__)
    // Also hands /proc/PID to root, which keeps same-user processes out of it and
    // refuses their ptrace; a core file is not written either way.
    if (prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) {
        AddFailure(report, "cannot keep other processes from reading this one's memory", errno);
    }
#endif
    return report;
}
