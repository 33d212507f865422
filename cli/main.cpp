#include "cli/cli.h"

#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return static_cast<int>(RunCli(args, STDIN_FILENO, std::cout, std::cerr, STDERR_FILENO));
}
