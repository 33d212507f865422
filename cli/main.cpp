#include "cli/book_command.h"
#include "cli/cli.h"
#include "cli/run.h"
#include "core/placeholders.h"
#include "core/process_guard.h"
#include "terminal/translation.h"

#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    // Before anything can read the pass phrase.
    const std::string failed = GuardProcess();
    StartTranslations();
    if (!failed.empty()) {
        std::cerr << "quillet-cli: " << FillPlaceholders(Tr("Terminal", "warning: %1"), {failed}) << '\n';
    }
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // "run" and "book" can be no challenge's first word, so they never shadow a calculation.
    if (!args.empty() && args.front() == "run") {
        return RunRelayCommand(std::span(args).subspan(1), std::cout, std::cerr);
    }
    if (!args.empty() && args.front() == "book") {
        return RunBookCommand(std::span(args).subspan(1), {STDIN_FILENO, std::cout, std::cerr, STDOUT_FILENO, {}});
    }
    return static_cast<int>(RunCli(args, STDIN_FILENO, std::cout, std::cerr, STDERR_FILENO));
}
