// Watches the heap of this test binary while RunCli --init turns a new pass phrase
// down: no freed block may still hold it. It links the watch that replaces
// global operator new and delete, so these tests live in an executable of their own.

#include "cli/cli.h"
#include "tests/support/freed_heap.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kInit[] = {"--init", "--new-seed", "ke1235", "otp-md5", "499", "ke1234"};
constexpr std::string_view kCurrent = "This is a test.";

struct Outcome {
    int status = -1;
    std::size_t secretsFreed = 0;
};

Outcome RunInitWatched(int inFd)
{
    const std::vector<std::string_view> args(std::begin(kInit), std::end(kInit));
    std::ostringstream out;
    std::ostringstream err;
    Outcome outcome;
    outcome.status = static_cast<int>(RunCli(args, inFd, out, err));
    outcome.secretsFreed = freed_heap::Stop();
    return outcome;
}

TEST(CliHeapWatch, SeesASecretFreedUnwiped)
{
    freed_heap::Watch("a secret of some length");
    {
        std::u16string copy(u"a secret of some length");
        __asm__ __volatile__("" : : "r"(copy.data()) : "memory");
    }
    EXPECT_EQ(freed_heap::Stop(), 1u);
}

TEST(CliInitHeapTest, RefusedShortNewPassPhraseLeavesNoCopy)
{
    // Nine characters: refused, yet longer than a text kept inside its own object.
    constexpr std::string_view kShort = "pq7#Kw!z2";
    const std::string input = std::string(kCurrent) + '\n' + std::string(kShort) + '\n';
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    ASSERT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(ends[1]);
    freed_heap::Watch(kShort);
    const Outcome outcome = RunInitWatched(ends[0]);
    close(ends[0]);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.secretsFreed, 0u);
}

TEST(CliInitHeapTest, AnsweredAndRecordedLeavesNoCopy)
{
    // The whole way: both pass phrases checked against the seed book, both
    // chains, the line printed and the book written.
    constexpr std::string_view kFresh = "correct horse battery staple 42";
    const std::string input = std::string(kCurrent) + '\n' + std::string(kFresh) + '\n';
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    ASSERT_EQ(write(ends[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(ends[1]);
    freed_heap::Watch(kFresh);
    const Outcome outcome = RunInitWatched(ends[0]);
    close(ends[0]);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.secretsFreed, 0u);
}

/** The output of the terminal on `master` read until `text` has appeared; false on a long silence. */
bool ReadUntil(int master, std::string_view text)
{
    std::string screen;
    while (screen.find(text) == std::string::npos) {
        pollfd fd{master, POLLIN, 0};
        char buffer[256];
        const ssize_t got = poll(&fd, 1, 20000) > 0 ? read(master, buffer, sizeof buffer) : -1;
        if (got <= 0) {
            return false;
        }
        screen.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

TEST(CliInitHeapTest, MismatchedNewPassPhraseLeavesNoCopy)
{
    // Asked twice only on a terminal: the run takes a pseudo-terminal as its
    // controlling one, in a child of its own, and reports back through a pipe.
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string slavePath = ptsname(master);
    int report[2];
    ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);

    constexpr std::string_view kFresh = "correct horse battery staple 42";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        setsid();
        const int tty = open(slavePath.c_str(), O_RDWR);
        Outcome outcome;
        if (tty >= 0) {
            freed_heap::Watch(kFresh);
            outcome = RunInitWatched(tty);
        }
        const bool sent = write(report[1], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
        _exit(sent ? 0 : 1);
    }
    close(report[1]);

    bool answered = true;
    const std::pair<std::string_view, std::string> exchange[] = {
        {"Pass phrase: ", std::string(kCurrent) + '\n'},
        {"New pass phrase: ", std::string(kFresh) + '\n'},
        {"New pass phrase again: ", "correct horse battery staple 43\n"}};
    for (const auto& [prompt, line] : exchange) {
        answered = answered && ReadUntil(master, prompt)
            && write(master, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    }
    if (!answered) {
        kill(child, SIGKILL);
    }
    Outcome outcome;
    const bool reported = read(report[0], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
    close(report[0]);
    waitpid(child, nullptr, 0);
    close(master);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(reported);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.secretsFreed, 0u);
}

}  // namespace
