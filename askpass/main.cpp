// quillet-askpass: ssh's SSH_ASKPASS helper. ssh runs it with the server's
// prompt as its one argument and sends what it prints.

#include "askpass/answer.h"
#include "askpass/flows.h"
#include "askpass/prompt.h"
#include "askpass/seed_book_askpass.h"
#include "askpass/ssh_client.h"
#include "core/process_guard.h"
#include "book/seed_book_file.h"
#include "platform/application.h"
#include "platform/resources.h"
#include "terminal/translation.h"

#include <quillet/version.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage =
    "Usage: quillet-askpass PROMPT\n"
    "ssh's SSH_ASKPASS helper: answers the one-time-password challenge in PROMPT\n"
    "with a pass phrase typed here, and prints the answer. Use it as\n"
    "  SSH_ASKPASS=/usr/bin/quillet-askpass SSH_ASKPASS_REQUIRE=force ssh HOST\n"
    "See quillet-askpass(1).\n";

const platform::ResourceTable kNoResources{};

/** The helper on the window's application layer: its dialogs, then the status. */
class CAskpassApp : public platform::Application {
public:
    CAskpassApp(const askpass::Prompt& prompt, askpass::PromptMode mode)
        : platform::Application(kNoResources), m_prompt(prompt), m_mode(mode)
    {}

    bool InitInstance() override
    {
        m_status = askpass::RunDialogs(m_prompt, m_mode, STDOUT_FILENO);
        // Run() waits for the event loop; there is nothing left for it to do.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        return true;
    }
    int ExitInstance() override { return m_status; }

private:
    const askpass::Prompt& m_prompt;
    askpass::PromptMode m_mode;
    int m_status = 1;
};

/**
 * A display the user sees. QT_QPA_PLATFORM alone is none: set to offscreen (or
 * left over from a test), the dialog would be drawn where nobody can answer it,
 * and ssh would wait for ever.
 */
bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

int Ask(char** argv);

}  // namespace

int main(int argc, char** argv)
{
    if (const std::string failed = GuardProcess(); !failed.empty()) {
        std::fprintf(stderr, "quillet-askpass: warning: %s\n", failed.c_str());
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quillet-askpass %s\n", quillet::version::kText);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, argc == 2 ? stdout : stderr);
        return argc == 2 && std::fflush(stdout) == 0 ? 0 : 1;
    }

    // The desktop's seed book, shared with the window and quillet-cli, unless the
    // window's "Remember seeds" is off. It is read only once a challenge is found.
    askpass::SeedBookAskpass book(DefaultSeedBookFolder(), askpass::ReadRememberSeeds());
    askpass::SetBook(&book);
    const int status = Ask(argv);
    askpass::SetBook(nullptr);
    // A book that cannot be kept never costs the answer: one line, after it.
    if (const std::string warning = book.TakeWarning(); !warning.empty()) {
        std::fprintf(stderr, "quillet-askpass: warning: %s\n", warning.c_str());
    }
    return status;
}

namespace {

int Ask(char** argv)
{
    const askpass::PromptMode mode = askpass::ReadPromptMode(qgetenv("SSH_ASKPASS_PROMPT"));
    // ssh's "(user@host) " only from an ssh that writes one; from anyone else the server may have written it.
    const askpass::HostPrefix hostPrefix =
        askpass::ParentIsSshThatNamesHost() ? askpass::HostPrefix::FromSsh : askpass::HostPrefix::Unproven;
    const askpass::Prompt prompt = askpass::ReadPrompt(QByteArray(argv[1]), mode, hostPrefix);

    if (HasDisplay()) {
        // Nor may a platform that draws nowhere stand in for the display found.
        const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
        if (platform.startsWith("offscreen") || platform.startsWith("minimal")) {
            unsetenv("QT_QPA_PLATFORM");
        }
        CAskpassApp app(prompt, mode);
        app.SetTranslations(QStringLiteral("quillet"), QStringLiteral(QUILLET_TRANSLATIONS));
        // The prompt is the server's text: Qt never sees it, so it cannot be taken
        // for one of Qt's own options (-platform, -style, -reverse).
        int qtArgc = 1;
        return platform::AppMain(qtArgc, argv);
    }
    // Qt sets the locale for the dialog; on a terminal, gettext needs its part of it.
    StartTranslations();
    const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) {
        std::fputs("quillet-askpass: no display and no terminal to ask on; nothing was answered\n", stderr);
        return 1;
    }
    const int status = askpass::RunTerminal(prompt, mode, tty, STDOUT_FILENO);
    close(tty);
    return status;
}

}  // namespace
