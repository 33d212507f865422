// The yes-or-no question: only the whole word is yes, what was typed before the
// question goes, and the answer is never echoed.

#include "terminal/question.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <chrono>
#include <thread>

namespace {

ByteString Bytes(std::string_view text)
{
    return ByteString(text.begin(), text.end());
}

TEST(IsYesAnswer, OnlyTheWholeWord)
{
    for (const char* yes : {"y", "Y", "yes", "Yes", "YES"})
        EXPECT_TRUE(IsYesAnswer(Bytes(yes))) << yes;
    for (const char* no : {"", "n", "no", "ye", "yes ", " y", "y es", "yesterday", "yEs", "1", "j", "ja", "oui"})
        EXPECT_FALSE(IsYesAnswer(Bytes(no))) << no;
}

/** Everything the terminal shows until `done` appears in it, or a few seconds pass. */
std::string ReadUntil(int master, std::string_view done)
{
    std::string shown;
    char buffer[256];
    for (int waited = 0; shown.find(done) == std::string::npos && waited < 100;) {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, 50) <= 0) {
            ++waited;
            continue;
        }
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        shown.append(buffer, std::size_t(n));
    }
    return shown;
}

struct Asked {
    bool yes = false;
    std::string shown;
};

/**
 * Asks in a child whose controlling terminal is a fresh pseudo-terminal, as a
 * user's is, with `ahead` typed before the question and `answer` after it.
 */
Asked Ask(std::string_view ahead, std::string_view answer)
{
    int master = -1;
    int slave = -1;
    termios mode{};
    ::cfmakeraw(&mode);
    mode.c_lflag |= ICANON | ECHO;
    mode.c_iflag |= ICRNL;
    mode.c_oflag |= OPOST | ONLCR;
    if (::openpty(&master, &slave, nullptr, &mode, nullptr) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return {};
    }
    EXPECT_EQ(::write(master, ahead.data(), ahead.size()), ssize_t(ahead.size()));
    // Let the line discipline take it in before the question starts.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(master);
        if (::setsid() < 0 || ::ioctl(slave, TIOCSCTTY, 0) != 0)
            ::_exit(3);
        ::_exit(AskYesNo(slave, "Go on?", "no: nothing was sent\n") ? 0 : 1);
    }
    ::close(slave);
    Asked asked;
    asked.shown = ReadUntil(master, "(y/N, typing hidden) ");
    EXPECT_EQ(::write(master, answer.data(), answer.size()), ssize_t(answer.size()));
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    // What it wrote stays readable until the terminal is drained.
    asked.shown += ReadUntil(master, "\n\n");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 3) << status;
    asked.yes = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ::close(master);
    return asked;
}

TEST(AskYesNo, ReadsTheAnswerHiddenAfterWhatWasTypedAheadAndSaysTheDecision)
{
    Asked asked = Ask("", "yes\r");
    EXPECT_TRUE(asked.yes);
    EXPECT_NE(asked.shown.find("Go on? (y/N, typing hidden) "), std::string::npos) << asked.shown;
    EXPECT_NE(asked.shown.find("\nyes\r\n"), std::string::npos) << asked.shown;

    // A pass phrase typed at the question, by someone ahead of it: never shown, and no.
    asked = Ask("", "yes my secret words\r");
    EXPECT_FALSE(asked.yes);
    EXPECT_EQ(asked.shown.find("secret"), std::string::npos) << asked.shown;
    EXPECT_NE(asked.shown.find("\nno: nothing was sent\r\n"), std::string::npos) << asked.shown;

    // A "y" typed before the question is no answer to it.
    asked = Ask("y\r", "\r");
    EXPECT_FALSE(asked.yes);
}

}  // namespace
