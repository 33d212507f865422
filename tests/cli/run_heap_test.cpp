// Watches the heap of this test binary while quillet-cli run answers a live
// challenge, and while it declines one at the seed book's question: no freed
// block may still hold the pass phrase or the answer. It links the watch that
// replaces global operator new and delete, so it runs as an executable of its own.

#include "cli/cli.h"
#include "cli/run.h"
#include "tests/support/freed_heap.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kPassPhrase = "This is a test.";
constexpr std::string_view kAnswer = "BAIL TUFT BITS GANG CHEF THY";
// Asks as a login does: echo off, the challenge, a bare prompt; the line it
// gets goes to the file named by $0. The answer itself is nowhere in the
// command line, which the relay keeps.
constexpr const char* kLogin =
    "stty -echo; printf 'otp-md5 99 TeSt\\r\\nPassword: '; IFS= read -r line; printf %s \"$line\" > \"$0\"";

struct Outcome {
    int status = -1;
    std::size_t secretsFreed = 0;
};

/** The screen on `master` read until `text` has appeared; false on a long silence. */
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

bool Type(int master, std::string_view keys)
{
    return write(master, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
}

/**
 * Runs `quillet-cli run` on the login above in a child whose controlling
 * terminal is a fresh pseudo-terminal, watching for `secret`; `drive` plays the
 * user on the terminal's other side.
 */
template <class Drive>
Outcome RunWatched(std::string_view secret, Drive drive, const std::string& got)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(master, 0);
    EXPECT_EQ(grantpt(master), 0);
    EXPECT_EQ(unlockpt(master), 0);
    const std::string slavePath = ptsname(master);
    int report[2];
    EXPECT_EQ(pipe2(report, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        setsid();
        const int tty = open(slavePath.c_str(), O_RDWR);
        Outcome outcome;
        if (tty >= 0 && dup2(tty, STDIN_FILENO) == STDIN_FILENO) {
            const std::vector<std::string_view> args{"--no-dialog", "--", "/bin/sh", "-c", kLogin, got};
            std::ostringstream out;
            std::ostringstream err;
            freed_heap::Watch(secret);
            outcome.status = RunRelayCommand(args, out, err);
            outcome.secretsFreed = freed_heap::Stop();
        }
        const bool sent = write(report[1], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
        _exit(sent ? 0 : 1);
    }
    close(report[1]);
    const bool played = drive(master);
    Outcome outcome;
    const bool reported = read(report[0], &outcome, sizeof outcome) == static_cast<ssize_t>(sizeof outcome);
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    close(master);
    EXPECT_TRUE(played);
    EXPECT_TRUE(reported);
    return outcome;
}

bool Answer(int master)
{
    // The bell first; only then the key, and the pass phrase at Quillet's own question.
    return ReadUntil(master, "\a") && Type(master, "\x1c") && ReadUntil(master, "(Enter alone: nothing): ")
        && Type(master, std::string(kPassPhrase) + "\r") && ReadUntil(master, "answered");
}

/** Where the login puts the line it got: a file in the test's own state folder. */
std::string GotFile()
{
    return std::string(std::getenv("XDG_STATE_HOME")) + "/got";
}

std::string ReadGot()
{
    std::ifstream in(GotFile());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CliRunHeapTest, AnsweringLeavesNoPassPhraseAndNoAnswer)
{
    for (const std::string_view secret : {kPassPhrase, kAnswer}) {
        SCOPED_TRACE(secret);
        const Outcome outcome = RunWatched(secret, Answer, GotFile());
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(ReadGot(), kAnswer);
        EXPECT_EQ(outcome.secretsFreed, 0u);
    }
}

TEST(CliRunHeapTest, DecliningAtTheBooksQuestionLeavesNoPassPhrase)
{
    // The book holds another pass phrase's check for the seed, so the one typed
    // fails it, and the question is answered no.
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    ASSERT_EQ(write(ends[1], "Another pass phrase\n", 20), 20);
    close(ends[1]);
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string_view> earlier{"otp-md5", "100", "TeSt"};
    ASSERT_EQ(RunCli(earlier, ends[0], out, err), CliStatus::Ok);
    close(ends[0]);

    const Outcome outcome = RunWatched(kPassPhrase, [](int master) {
        // quillet-cli named no host for the seed: that is asked first, and let pass.
        return ReadUntil(master, "\a") && Type(master, "\x1c") && ReadUntil(master, "typing hidden) ")
            && Type(master, "y\r") && ReadUntil(master, "(Enter alone: nothing): ")
            && Type(master, std::string(kPassPhrase) + "\r") && ReadUntil(master, "typing hidden) ")
            && Type(master, "n\r") && ReadUntil(master, "nothing was typed")
            // Nothing went to the program: it still waits, and takes a wrong line by hand.
            && Type(master, "wrong\r");
    }, GotFile());
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(ReadGot(), "wrong");
    EXPECT_EQ(outcome.secretsFreed, 0u);
}

}  // namespace
