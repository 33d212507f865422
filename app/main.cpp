// The calculator window's entry point.

#include "app/pendra_app.h"

// Built by the static initialisers, before main() hands control to the framework.
CPendraApp theApp;

int main(int argc, char** argv)
{
    return platform::AppMain(argc, argv);
}
