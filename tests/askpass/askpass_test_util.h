#pragma once

// Shared by the helper's tests: the dialogs run as the program runs them, with
// a person at the keyboard played by a timer, and what they print caught in a pipe.

#include "askpass/flows.h"
#include "askpass/prompt.h"

#include <QApplication>
#include <QByteArray>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace askpass_test
