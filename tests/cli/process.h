#pragma once

// Runs the built quillet-cli as a child process, standard input piped or on a
// pseudo-terminal.

#include <string>
#include <string_view>
#include <vector>

struct CliRun {
    int status = -1;  // exit status, or minus the number of the signal that ended it
    std::string out;
    std::string err;
};

/** Runs quillet-cli with `args`, `input` on its standard input; stdout goes to `outPath` when given. */
CliRun RunCliProcess(const std::vector<std::string>& args, std::string_view input, const char* outPath = nullptr);
