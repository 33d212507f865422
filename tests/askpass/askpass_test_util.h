#pragma once

// Shared by the helper's tests: the dialogs run as the program runs them, with
// a person at the keyboard played by a timer, and what they print caught in a pipe.

#include "askpass/flows.h"
#include "askpass/prompt.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include <functional>
#include <utility>

namespace askpass_test {

struct Outcome {
    int status;
    QByteArray printed;
};

/**
 * Runs the dialogs for `argument` as quillet-askpass would, handing each modal
 * window that opens to `handle` once. What the helper printed is read back.
 * Unless told otherwise, ssh 8.5 or later is the parent, so "(user@host) " is its own.
 */
inline Outcome RunWithUser(const QByteArray& argument, askpass::PromptMode mode, std::function<void(QWidget*)> handle,
                           askpass::HostPrefix hostPrefix = askpass::HostPrefix::FromSsh)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return {-1, {}};
    }
    QTimer timer;
    QPointer<QWidget> last;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != last) {
            last = modal;
            // Not from here: a timer does not fire again while its own handler runs, and
            // the handler may open the next modal window itself (Enter, then a warning).
            QTimer::singleShot(0, modal, [&handle, modal] { handle(modal); });
        }
    });
    timer.start();
    const askpass::Prompt prompt = askpass::ReadPrompt(argument, mode, hostPrefix);
    const int status = askpass::RunDialogs(prompt, mode, fds[1]);
    timer.stop();
    close(fds[1]);
    QByteArray printed;
    char buffer[256];
    for (ssize_t got = 0; (got = read(fds[0], buffer, sizeof buffer)) > 0;) {
        printed.append(buffer, got);
    }
    close(fds[0]);
    return {status, printed};
}

/**
 * RunTerminal in a child whose controlling terminal is a pseudo-terminal of its
 * own, as ssh's child has its user's: a person at the other end waits for each
 * of `asked` and types the matching line of `typed`. What the terminal showed
 * and what was printed come back.
 */
struct TerminalRun {
    int status = -1;
    QByteArray shown;
    QByteArray printed;
};

inline TerminalRun RunOnTerminal(const QByteArray& argument, askpass::PromptMode mode, QList<QByteArray> asked,
                                QList<QByteArray> typed, const QByteArray& typedAhead = {},
                                const std::function<int(const askpass::Prompt&, int tty, int out)>& body = {})
{
    TerminalRun run;
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    int out[2];
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || pipe2(out, O_CLOEXEC) != 0) {
        return run;
    }
    const QByteArray slave = ptsname(master);
    const askpass::Prompt prompt = askpass::ReadPrompt(argument, mode, askpass::HostPrefix::FromSsh);
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        const int tty = open(slave.constData(), O_RDWR);  // the first terminal a session leader opens is its own
        if (tty < 0) {
            _exit(99);
        }
        _exit(body ? body(prompt, tty, out[1]) : askpass::RunTerminal(prompt, mode, tty, out[1]));
    }
    close(out[1]);
    // Typed before anything is asked: at the terminal, waiting to be read.
    if (!typedAhead.isEmpty() && write(master, typedAhead.constData(), static_cast<size_t>(typedAhead.size())) < 0) {
        return run;
    }
    int status = 0;
    for (int round = 0; round < 1000 && waitpid(child, &status, WNOHANG) == 0; ++round) {
        pollfd ready{master, POLLIN, 0};
        if (poll(&ready, 1, 10) <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got > 0) {
            run.shown.append(buffer, got);
        }
        if (!asked.isEmpty() && run.shown.contains(asked.first())) {
            asked.removeFirst();
            const QByteArray line = typed.takeFirst() + '\n';
            if (write(master, line.constData(), static_cast<size_t>(line.size())) != line.size()) {
                break;
            }
        }
    }
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    char buffer[512];
    for (ssize_t got = 0; (got = read(master, buffer, sizeof buffer)) > 0;) {
        run.shown.append(buffer, got);
        pollfd more{master, POLLIN, 0};
        if (poll(&more, 1, 0) <= 0) {
            break;
        }
    }
    for (ssize_t got = 0; (got = read(out[0], buffer, sizeof buffer)) > 0;) {
        run.printed.append(buffer, got);
    }
    close(out[0]);
    close(master);
    return run;
}

}  // namespace askpass_test
