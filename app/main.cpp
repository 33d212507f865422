// The calculator window's entry point.

#include "app/pendra_app.h"
#include "core/process_guard.h"

#include <quillet/version.h>

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

// Built by the static initialisers, before main() hands control to the framework.
CPendraApp theApp;

namespace {

constexpr const char* kUsage =
    "Usage: quillet [Qt options]\n"
    "Opens the Quillet window, which answers one-time-password challenges of the\n"
    "S/Key kind (otp-md4, otp-md5, otp-sha1, otp-rmd160). quillet-cli computes the\n"
    "same answers in a terminal.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n";

/** Answers --help and --version, or returns -1 when the arguments ask for the window. */
int AnswerInfoOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--") == 0) {
            break;
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("quillet %s\n", quillet::version::kText);
        } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(kUsage, stdout);
        } else {
            continue;
        }
        return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Before the window can take a pass phrase.
    if (const std::string failed = GuardProcess(); !failed.empty()) {
        std::fprintf(stderr, "quillet: warning: %s\n", failed.c_str());
    }
    // Before Qt starts, so that they work where there is no display: a build
    // machine, a package check, a terminal over ssh.
    if (const int status = AnswerInfoOptions(argc, argv); status >= 0) {
        return status;
    }
    // Wayland matches the window to its desktop entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLET_APP_ID));
    // quillet_<language>.qm, found from the executable's folder, so a build and an install both have theirs.
    theApp.SetTranslations(QStringLiteral("quillet"), QStringLiteral(QUILLET_TRANSLATIONS));
    return platform::AppMain(argc, argv);
}
