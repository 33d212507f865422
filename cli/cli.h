#pragma once

// quillet-cli without its process: arguments, the pass-phrase source and the two
// output streams come in, the exit status goes out.

#include <ostream>
#include <span>
#include <string_view>

/** Exit statuses of quillet-cli. */
enum class CliStatus : int { Ok = 0, Failed = 1, BadInput = 2 };

/**
 * Runs quillet-cli on `args` (without the program name). The pass phrase is read
 * from `inFd`: with echo off when it is a terminal, else its first line. Results go
 * to `out`; errors and warnings go to `err`, and on bad input nothing goes to `out`.
 * `errFd` is the descriptor behind `err`: when it is a terminal, a long chain shows
 * its progress there. A SIGINT, SIGTERM or SIGHUP during the calculation stops it;
 * once everything secret is wiped, the signal takes its course.
 */
[[nodiscard]] CliStatus RunCli(std::span<const std::string_view> args, int inFd, std::ostream& out, std::ostream& err,
                               int errFd = -1);
