// quillet-cli against hostile argument vectors and inputs: every run ends in a
// clear error (one line on standard error, nothing on standard output) or in
// the correct result, never in a signal or a hang.

#include "core/otp.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr auto kRunLimit = std::chrono::seconds(20);
constexpr int kTimedOut = 1000;  // a status no process can exit with

enum class In { Pipe, Closed, Directory };
enum class Out { Pipe, Closed };

struct HostileRun {
    int status = -1;  // exit status, minus the signal that ended it, or kTimedOut
    std::string out;
    std::string err;
};

/** Runs quillet-cli with standard input and output as asked; killed once kRunLimit has passed. */
HostileRun RunHostile(const std::vector<std::string>& args, In in, std::string_view input, Out out)
{
    std::signal(SIGPIPE, SIG_IGN);
    int inPipe[2];
    int outPipe[2];
    int errPipe[2];
    if (pipe2(inPipe, O_CLOEXEC) != 0 || pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2: " << errno;
        return {};
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (in) {
    case In::Pipe:
        posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
        break;
    case In::Closed:
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
        break;
    case In::Directory:
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY, 0);
        break;
    }
    if (out == Out::Closed) {
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);

    std::string program = QUILLET_CLI_PATH;
    std::vector<std::string> copies(args);
    std::vector<char*> argv{program.data()};
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    HostileRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "posix_spawn: " << spawned;
        close(inPipe[1]);
        close(outPipe[0]);
        close(errPipe[0]);
        return run;
    }

    // Feed the input and drain both outputs at once, so that no pipe fills up.
    std::array<pollfd, 3> fds{{{inPipe[1], POLLOUT, 0}, {outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    if (in != In::Pipe || input.empty()) {
        close(inPipe[1]);
        fds[0].fd = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    bool timedOut = false;
    while (std::any_of(fds.begin(), fds.end(), [](const pollfd& p) { return p.fd >= 0; })) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        if (poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0 && errno != EINTR) {
            ADD_FAILURE() << "poll: " << errno;
            kill(pid, SIGKILL);
            break;
        }
        if (fds[0].fd >= 0 && fds[0].revents != 0) {
            const ssize_t written = write(fds[0].fd, input.data(), input.size());
            if (written > 0) {
                input.remove_prefix(static_cast<std::size_t>(written));
            }
            if (written < 0 || input.empty()) {
                close(fds[0].fd);
                fds[0].fd = -1;
            }
        }
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].fd >= 0 && fds[i].revents != 0) {
                std::array<char, 65536> buffer{};
                const ssize_t got = read(fds[i].fd, buffer.data(), buffer.size());
                if (got > 0) {
                    (i == 1 ? run.out : run.err).append(buffer.data(), static_cast<std::size_t>(got));
                } else {
                    close(fds[i].fd);
                    fds[i].fd = -1;
                }
            }
        }
    }
    for (const pollfd& p : fds) {
        if (p.fd >= 0) {
            close(p.fd);
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = timedOut ? kTimedOut : WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}

/** What the core answers, words separated by single spaces, one line. */
std::string CoreLine(std::int32_t method, std::u16string challenge, std::u16string passPhrase)
{
    OtpRequest request{method, std::move(challenge), std::move(passPhrase)};
    const OtpResult result = CalculateOtp(request);
    std::string line(result.response.begin(), result.response.end());
    if (!line.empty()) {
        line.back() = '\n';
    }
    return line;
}

/** Bytes that are no valid UTF-8 stand for U+0000-U+00FF, one unit each. */
std::u16string Latin1(std::string_view bytes)
{
    std::u16string text;
    for (const char c : bytes) {
        text.push_back(static_cast<unsigned char>(c));
    }
    return text;
}

std::string MegabytePhrase()
{
    std::string phrase(1 << 20, 'a');
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        phrase[i] = static_cast<char>('a' + i % 26);
    }
    return phrase;
}

struct HostileCase {
    std::string name;
    std::vector<std::string> args;
    In in;
    std::string input;
    Out out;
    int status;
    std::string stdOut;  // the whole output on success; empty for an error
};

void PrintTo(const HostileCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::string kLine = "This is a test.\n";

std::vector<HostileCase> Cases()
{
    using namespace std::string_literals;
    const std::string nul = "pass\0phrase here"s;
    const std::string junk = "\xFF\xFE\x80\xBF\xC0 junk \xF8\x88\x80\x80\x80";
    const std::string huge = MegabytePhrase();
    return {
        // Numbers: too large, signed, endless.
        {"CountOf4Pow16", {"4294967296", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"CountOfThousandDigits", {std::string(1000, '9'), "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"NegativeCountAfterDashes", {"--", "-5", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"MostNegativeCount", {"--", "-2147483648", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"NumberPastUint64", {"-n", "99999999999999999999", "99", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"NumberSigned", {"--number=+3", "99", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"NumberAtMostCountPlusOne", {"-n", "2147483647", "0", "TeSt"}, In::Pipe, kLine, Out::Pipe, 0,
         "0: " + CoreLine(1, u"0 TeSt", u"This is a test.")},
        // Options without values, or with odd ones.
        {"LongMethodAtEnd", {"99", "TeSt", "--method"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"LongNumberAtEnd", {"99", "TeSt", "--number"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"EmptyMethodValue", {"--method=", "99", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"EmptyLongOption", {"--=x", "99", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"OnlyDashes", {"--"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"LoneDashAsCount", {"-", "TeSt"}, In::Pipe, kLine, Out::Pipe, 2, ""},
        {"ManyOperands", std::vector<std::string>(10000, "ext"), In::Pipe, kLine, Out::Pipe, 2, ""},
        {"HugeSeed", {"99", std::string(1 << 16, 'S')}, In::Pipe, kLine, Out::Pipe, 0,
         CoreLine(1, u"99 " + std::u16string(1 << 16, u'S'), u"This is a test.")},
        // Standard input.
        {"EmbeddedNul", {"99", "TeSt"}, In::Pipe, nul + "\n", Out::Pipe, 0, CoreLine(1, u"99 TeSt", Latin1(nul))},
        {"InvalidUtf8", {"99", "TeSt"}, In::Pipe, junk + "\n", Out::Pipe, 0, CoreLine(1, u"99 TeSt", Latin1(junk))},
        {"MegabyteLine", {"99", "TeSt"}, In::Pipe, huge + "\n", Out::Pipe, 0, CoreLine(1, u"99 TeSt", Latin1(huge))},
        {"MegabyteWithoutLineEnd", {"otp-sha1", "3", "TeSt"}, In::Pipe, huge, Out::Pipe, 0,
         CoreLine(2, u"3 TeSt", Latin1(huge))},
        {"StdinClosed", {"99", "TeSt"}, In::Closed, "", Out::Pipe, 1, ""},
        {"StdinIsADirectory", {"99", "TeSt"}, In::Directory, "", Out::Pipe, 1, ""},
        {"StdoutClosed", {"99", "TeSt"}, In::Pipe, kLine, Out::Closed, 1, ""},
    };
}

class CliHostileTest : public testing::TestWithParam<HostileCase> {};

TEST_P(CliHostileTest, ErrsClearlyOrAnswersRight)
{
    const HostileCase& c = GetParam();
    const HostileRun run = RunHostile(c.args, c.in, c.input, c.out);
    ASSERT_NE(run.status, kTimedOut) << "still running after " << kRunLimit.count() << " s";
    ASSERT_GE(run.status, 0) << "ended by signal " << -run.status << "\n" << run.err;
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 0) {
        EXPECT_EQ(run.out, c.stdOut);
        return;
    }
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("quillet-cli: ", 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.ends_with('\n')) << run.err;
}

INSTANTIATE_TEST_SUITE_P(CliHostile, CliHostileTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<HostileCase>& row) { return row.param.name; });

} // namespace
