// The calculator window's entry point.

#include "app/pendra_app.h"
#include "core/process_guard.h"

#include <cstdio>
#include <string>

// Built by the static initialisers, before main() hands control to the framework.
CPendraApp theApp;

int main(int argc, char** argv)
{
    // Before the window can take a pass phrase.
    if (const std::string failed = GuardProcess(); !failed.empty()) {
        std::fprintf(stderr, "quillet: warning: %s\n", failed.c_str());
    }
    return platform::AppMain(argc, argv);
}
