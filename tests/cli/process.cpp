/*
 * Starts quillet-cli as a child through posix_spawn, or calls RunCli directly, and collects the
 * exit status, standard output and standard error into a CliRun. RunCliProcess sets up the child's
 * stream redirections and passes them to SpawnCli. It then runs one poll loop that feeds the input
 * and drains both outputs until all three pipes close or the time limit kills the child.
 * RunCliInProcess instead loads the whole input into a pipe first and collects the output from
 * string streams.
 */
#include "process.h"

#include "cli/cli.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <sstream>
#include <stdexcept>

// Passed to posix_spawn so the child inherits this test's environment unchanged.
extern char** environ;

namespace {

// Turns a failed system call into a runtime_error carrying the call's name, which ends the test
// with that message.
void Check(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(what);
    }
}

// Both ends are close-on-exec, so only the descriptors that dup2 places on standard streams reach
// the child; dup2's copy does not keep the flag.
std::array<int, 2> MakePipe()
{
    std::array<int, 2> ends{};
    Check(pipe2(ends.data(), O_CLOEXEC) == 0, "pipe2");
    return ends;
}

}  // namespace

CliRun RunCliProcess(const std::vector<std::string>& args, std::string_view input, const CliOptions& options)
{
    // A child that dies early must not take the test down with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const auto in = MakePipe();
    const auto out = MakePipe();
    const auto err = MakePipe();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (options.in) {
    case CliStdin::Pipe:
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        break;
    case CliStdin::Closed:
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
        break;
    case CliStdin::Directory:
        // A directory opened as standard input lets the child open the stream, but its reads fail.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY, 0);
        break;
    }
    // Opened without O_CREAT, so the path must already exist.
    if (options.outPath != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.outPath, O_WRONLY, 0);
    } else if (options.out == CliStdout::Closed) {
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

    pid_t pid = 0;
    const int spawned = SpawnCli(args, actions, pid);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends; without this, reads on out and err would never see end of
    // file once the child exits.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    // Index 0 feeds input and indexes 1 and 2 read output; poll skips an entry whose fd is -1,
    // which marks it as finished.
    std::array<pollfd, 3> fds{{{in[1], POLLOUT, 0}, {out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
    const auto closeAll = [&fds] {
        for (pollfd& p : fds) {
            if (p.fd >= 0) {
                close(p.fd);
                p.fd = -1;
            }
        }
    };
    // The pipes are closed before throwing so a failed spawn leaks no descriptors.
    if (spawned != 0) {
        closeAll();
        Check(false, "posix_spawn");
    }

    // Write the input and read both outputs together, so that no pipe fills up.
    CliRun run;
    // Closing at once gives the child end of file right away; if stdin is not a pipe, nothing was
    // ever going to be written.
    if (options.in != CliStdin::Pipe || input.empty()) {
        close(in[1]);
        fds[0].fd = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + options.limit.value_or(std::chrono::milliseconds(0));
    while (fds[0].fd >= 0 || fds[1].fd >= 0 || fds[2].fd >= 0) {
        int wait = -1;
        if (options.limit) {
            // Rounding up means 0.4 ms left waits 1 ms instead of spinning on a zero timeout.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                run.timedOut = true;
                // After the kill, the loop ends and waitpid below reaps the child, so status
                // becomes -9 with timedOut set.
                kill(pid, SIGKILL);
                break;
            }
            wait = static_cast<int>(left.count());
        }
        if (poll(fds.data(), fds.size(), wait) < 0) {
            if (errno == EINTR) {
                continue;
            }
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            closeAll();
            Check(false, "poll");
        }
        if (fds[0].fd >= 0 && fds[0].revents != 0) {
            // A partial write keeps the rest for the next round; once the child closes its stdin,
            // the write fails with EPIPE, since SIGPIPE is ignored, and the pipe is closed.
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
                std::array<char, 65536> buffer;
                const ssize_t got = read(fds[i].fd, buffer.data(), buffer.size());
                // A read of 0 (end of file) or -1 closes that stream for good.
                if (got > 0) {
                    (i == 1 ? run.out : run.err).append(buffer.data(), static_cast<std::size_t>(got));
                } else {
                    close(fds[i].fd);
                    fds[i].fd = -1;
                }
            }
        }
    }
    closeAll();
    int status = 0;
    // Retried only on EINTR; any other error throws.
    while (waitpid(pid, &status, 0) < 0) {
        Check(errno == EINTR, "waitpid");
    }
    // Exit 3 gives 3; death by SIGKILL gives -9.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}

// The strings are copied because posix_spawn takes non-const char pointers; argv[0] is the program
// path itself and argv ends with a null.
int SpawnCli(const std::vector<std::string>& args, const posix_spawn_file_actions_t& actions, pid_t& pid)
{
    std::string program = QUILLET_CLI_PATH;
    std::vector<std::string> copies(args);
    std::vector<char*> argv{program.data()};
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    return posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
}

CliRun RunCliInProcess(const std::vector<std::string>& args, std::string_view input)
{
    CliRun run;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return run;
    }
    // Filled before the run: an input larger than the pipe fails here instead of hanging.
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    const ssize_t written = input.empty() ? 0 : write(ends[1], input.data(), input.size());
    // Closing the writer before the run lets RunCli see end of file right after the input.
    close(ends[1]);
    EXPECT_EQ(written, static_cast<ssize_t>(input.size())) << "the input does not fit in a pipe";

    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    // The child reads descriptor ends[0] directly; CliStatus is cast to int to fit CliRun.status.
    run.status = static_cast<int>(RunCli(views, ends[0], out, err));
    close(ends[0]);
    run.out = out.str();
    run.err = err.str();
    return run;
}
