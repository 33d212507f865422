#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

extern char** environ;

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        throw std::runtime_error(what);
    }
}

std::array<int, 2> MakePipe()
{
    std::array<int, 2> ends{};
    Check(pipe2(ends.data(), O_CLOEXEC) == 0, "pipe2");
    return ends;
}

} // namespace

CliRun RunCliProcess(const std::vector<std::string>& args, std::string_view input, const char* outPath)
{
    // A child that dies early must not take the test down with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    const auto in = MakePipe();
    const auto out = MakePipe();
    const auto err = MakePipe();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    if (outPath != nullptr) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath, O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

    std::vector<char*> argv;
    std::string program = QUILLET_CLI_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    Check(spawned == 0, "posix_spawn");

    // Write the input and read both outputs together, so that no pipe fills up.
    CliRun run;
    std::array<pollfd, 3> fds{{{in[1], POLLOUT, 0}, {out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
    if (input.empty()) {
        close(in[1]);
        fds[0].fd = -1;
    }
    while (fds[0].fd >= 0 || fds[1].fd >= 0 || fds[2].fd >= 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            Check(errno == EINTR, "poll");
            continue;
        }
        if (fds[0].fd >= 0 && fds[0].revents != 0) {
            const ssize_t written = write(in[1], input.data(), input.size());
            if (written > 0) {
                input.remove_prefix(static_cast<std::size_t>(written));
            }
            if (written < 0 || input.empty()) {
                close(in[1]);
                fds[0].fd = -1;
            }
        }
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].fd >= 0 && fds[i].revents != 0) {
                std::array<char, 4096> buffer{};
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
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        Check(errno == EINTR, "waitpid");
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}
