// The helper on a display: one dialog or message box per prompt.

#include "askpass/answer.h"
#include "askpass/askpass_dialog.h"
#include "askpass/flows.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace askpass {

namespace {

IAskpassBook* g_book = nullptr;

QString ShownPrompt(const Prompt& prompt)
{
    QString text = EscapeForDisplay(prompt.text);
    while (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    if (!prompt.userHost.isEmpty()) {
        text = EscapeForDisplay(prompt.userHost) + QLatin1Char('\n') + text;
    }
    return text;
}

/** SSH_ASKPASS_PROMPT=confirm and none: no field, and No the default. */
int AskWithoutField(const Prompt& prompt, PromptMode mode)
{
    QMessageBox box(mode == PromptMode::Confirm ? QMessageBox::Question : QMessageBox::Information,
                    QStringLiteral("Quillet"), ShownPrompt(prompt), QMessageBox::NoButton);
    box.setTextFormat(Qt::PlainText);
    if (mode == PromptMode::Notice) {
        box.addButton(QMessageBox::Ok);
        box.exec();
        return 0;
    }
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? 0 : 1;
}

}  // namespace

void SetBook(IAskpassBook* book) noexcept
{
    g_book = book;
}

IAskpassBook* Book() noexcept
{
    return g_book;
}

int RunDialogs(const Prompt& prompt, PromptMode mode, int out)
{
    if (prompt.kind == Prompt::Kind::Refused) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillet"),
                        QCoreApplication::translate("Askpass", prompt.refusal.toLatin1().constData())
                            + QLatin1Char('\n') + QCoreApplication::translate("Askpass", "Nothing was answered."),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    }
    if (mode != PromptMode::Entry) {
        return AskWithoutField(prompt, mode);
    }

    AskpassDialog::Mode dialogMode = AskpassDialog::Mode::Plain;
    if (prompt.kind == Prompt::Kind::Challenge) {
        if (!PassBookQuestion(nullptr, {prompt.userHost, prompt.method, prompt.count, prompt.seed})) {
            return 1;
        }
        dialogMode = AskpassDialog::Mode::Challenge;
    } else if (prompt.kind == Prompt::Kind::Lookalike) {
        dialogMode = AskpassDialog::Mode::Calculator;
    }
    AskpassDialog dialog(dialogMode, prompt);
    if (dialog.exec() != QDialog::Accepted || !WriteAll(out, dialog.Answer())) {
        return 1;
    }
    if (g_book != nullptr && dialogMode != AskpassDialog::Mode::Plain) {
        // Only now that the answer is on its way: a cancelled or failed one leaves the book as it was.
        g_book->Answered(dialog.Target(), dialog.Forced());
        // The dialog is gone once the answer is printed; ssh shows the helper's stderr on its terminal.
        if (const QString notes = BookNotes(dialog.Verdict(), dialog.Forced()); !notes.isEmpty()) {
            const QByteArray text = notes.toUtf8();
            for (const QByteArray& line : text.split('\n')) {
                std::fprintf(stderr, "quillet-askpass: %s\n", line.constData());
            }
        }
    }
    return 0;
}

}  // namespace askpass
