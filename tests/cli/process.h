#pragma once

// Runs quillet-cli: in this process, or the built program as a child process
// with its standard streams piped, closed or opened on a path.

#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class CliStdin { Pipe, Closed, Directory };
enum class CliStdout { Pipe, Closed };

struct CliOptions {
    CliStdin in = CliStdin::Pipe;
    CliStdout out = CliStdout::Pipe;
    const char* outPath = nullptr;                   // when given, standard output is opened on this path instead
    std::optional<std::chrono::milliseconds> limit;  // the child is killed once this has passed
};

struct CliRun {
    int status = -1;        // exit status, or minus the number of the signal that ended it
    bool timedOut = false;  // killed at the time limit, so the status shows SIGKILL
    std::string out;
    std::string err;
};

/**
 * Runs the command in this process (RunCli). `input` waits in a pipe whose writing
 * end is already closed, as a shell's would be once the writer is done.
 */
CliRun RunCliInProcess(const std::vector<std::string>& args, std::string_view input);

/** Runs quillet-cli with `args`, `input` on its standard input when that is a pipe. */
CliRun RunCliProcess(const std::vector<std::string>& args, std::string_view input, const CliOptions& options = {});

/** Starts quillet-cli with `args` and the streams `actions` sets up; returns posix_spawn's result. */
int SpawnCli(const std::vector<std::string>& args, const posix_spawn_file_actions_t& actions, pid_t& pid);
