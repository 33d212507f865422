// quillet-cli on long work: the text of the progress line, and the line itself on
// a pseudo-terminal as standard error: drawn after a moment, erased before the
// answer or an interrupt, and never drawn through a pipe or with --quiet.

#include "process.h"

#include "cli/progress.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kInput = "This is a test.\n";
// Some seconds of otp-md5 on any machine of today: long enough to be shown.
constexpr const char* kLongCount = "20000000";
// Longer than the half second before the line shows, on this kind of machine.
constexpr const char* kNoticeableCount = "8000000";

struct FormatCase {
    const char* name;
    std::uint64_t done;
    std::uint64_t due;
    double seconds;
    const char* text;
};

class ProgressFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ProgressFormatTest, ShowsShareCountRateAndTimeLeft)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatProgress(c.done, c.due, c.seconds), c.text);
}

INSTANTIATE_TEST_SUITE_P(Lines, ProgressFormatTest,
                         testing::Values(FormatCase{"Seconds", 4200000, 10000001, 0.6,
                                                    "41% 4200000/10000001 passes, 7.0M/s, 1 s left"},
                                         FormatCase{"Minutes", 1000000, 100000000, 1.0,
                                                    "1% 1000000/100000000 passes, 1.0M/s, 1 min 39 s left"},
                                         FormatCase{"Hours", 16384, 2147483648, 1.0,
                                                    "0% 16384/2147483648 passes, 16.4k/s, 36 h 24 min left"},
                                         FormatCase{"Slow", 300, 1000, 1.0, "30% 300/1000 passes, 300/s, 2 s left"},
                                         FormatCase{"NoTimeYet", 0, 1000, 0.0, "0% 0/1000 passes, 0/s, ? left"}),
                         [](const testing::TestParamInfo<FormatCase>& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------

struct TerminalRun {
    int status = -1;
    std::string out;     // standard output, a pipe
    std::string screen;  // all that reached the terminal on standard error
};

/**
 * Runs quillet-cli with standard error on a fresh pseudo-terminal and the pass
 * phrase in a pipe. With `interruptOn`, SIGINT goes to it once the terminal shows
 * that text.
 */
TerminalRun RunWithTerminalStderr(std::vector<std::string> args, std::string_view interruptOn = {})
{
    TerminalRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return run;
    }
    const std::string slavePath = ptsname(master);
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return run;
    }
    EXPECT_EQ(write(in[1], kInput.data(), kInput.size()), static_cast<ssize_t>(kInput.size()));
    close(in[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, slavePath.c_str(), O_RDWR | O_NOCTTY, 0);
    pid_t pid = 0;
    const int spawned = SpawnCli(args, actions, pid);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        ADD_FAILURE() << "posix_spawn failed";
        close(out[0]);
        close(master);
        return run;
    }

    // Both outputs at once until standard output ends with the child.
    bool interrupted = false;
    for (bool outOpen = true; outOpen;) {
        pollfd fds[2] = {{out[0], POLLIN, 0}, {master, POLLIN, 0}};
        if (poll(fds, 2, 60000) <= 0) {
            kill(pid, SIGKILL);
            ADD_FAILURE() << "no end in sight";
            break;
        }
        char buffer[4096];
        if (fds[1].revents & POLLIN) {
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got > 0) {
                run.screen.append(buffer, static_cast<std::size_t>(got));
            }
        }
        if (fds[0].revents != 0) {
            const ssize_t got = read(out[0], buffer, sizeof buffer);
            if (got > 0) {
                run.out.append(buffer, static_cast<std::size_t>(got));
            } else {
                outOpen = false;
            }
        }
        if (!interruptOn.empty() && !interrupted && run.screen.find(interruptOn) != std::string::npos) {
            kill(pid, SIGINT);
            interrupted = true;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    // The child is gone: what it wrote is all there, or the terminal is hung up.
    pollfd fd{master, POLLIN, 0};
    char buffer[4096];
    for (ssize_t got; poll(&fd, 1, 0) > 0 && (got = read(master, buffer, sizeof buffer)) > 0;) {
        run.screen.append(buffer, static_cast<std::size_t>(got));
    }
    close(master);
    return run;
}

/** True when the screen ends with the last line drawn blanked out from its start. */
bool EndsErased(const std::string& screen)
{
    if (screen.size() < 2 || screen.back() != '\r') {
        return false;
    }
    const std::size_t start = screen.rfind('\r', screen.size() - 2);
    if (start == std::string::npos || start == 0) {
        return false;
    }
    const std::string_view view(screen);
    const std::string_view blanks = view.substr(start + 1, screen.size() - start - 2);
    if (blanks.find_first_not_of(' ') != std::string_view::npos) {
        return false;
    }
    const std::size_t before = screen.rfind('\r', start - 1);
    std::string_view last = view.substr(before + 1, start - before - 1);
    last = last.substr(0, last.find_last_not_of(' ') + 1);
    return !last.empty() && blanks.size() >= last.size();
}

struct TerminalCase {
    const char* name;
    std::vector<std::string> args;
    bool interrupt;
    bool shown;
    int status;
    bool answered;
};

class CliProgressTest : public testing::TestWithParam<TerminalCase> {};

TEST_P(CliProgressTest, LineShowsOnlyWhileTheChainRuns)
{
    const TerminalCase& c = GetParam();
    const TerminalRun run = RunWithTerminalStderr(c.args, c.interrupt ? " passes, " : "");
    EXPECT_EQ(run.status, c.status) << run.screen;
    if (c.answered) {
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_EQ(run.out.find('\r'), std::string::npos) << run.out;
    } else {
        EXPECT_EQ(run.out, "");
    }
    if (!c.shown) {
        EXPECT_EQ(run.screen, "");
        return;
    }
    EXPECT_NE(run.screen.find("% "), std::string::npos) << run.screen;
    EXPECT_NE(run.screen.find(" passes, "), std::string::npos) << run.screen;
    EXPECT_NE(run.screen.find(" left"), std::string::npos) << run.screen;
    EXPECT_EQ(run.screen.find('\n'), std::string::npos) << "the line must redraw in place";
    EXPECT_TRUE(EndsErased(run.screen)) << run.screen;
}

INSTANTIATE_TEST_SUITE_P(
    CliLongWork, CliProgressTest,
    testing::Values(TerminalCase{"Shown", {"otp-md5", kLongCount, "seed"}, false, true, 0, true},
                    TerminalCase{"InterruptedWhileShown", {"otp-md5", kLongCount, "seed"}, true, true, -SIGINT, false},
                    TerminalCase{"Quiet", {"-q", "otp-md5", kNoticeableCount, "seed"}, false, false, 0, true},
                    TerminalCase{"ShortChain", {"otp-md5", "99", "seed"}, false, false, 0, true}),
    [](const testing::TestParamInfo<TerminalCase>& row) { return std::string(row.param.name); });

TEST(CliProgressPipeTest, NothingThroughAPipe)
{
    const CliRun run = RunCliProcess({"otp-md5", kNoticeableCount, "seed"}, kInput);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

}  // namespace
