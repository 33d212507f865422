#include "platform/secret_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {

QMimeData* MarkedCopy(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(SecretClipboard::kHintFormat), QByteArrayLiteral("secret"));
    return data;
}

/** Empties `mode` if it still serves `copy`; a clipboard that has moved on is not ours to touch. */
void ClearIfStill(QClipboard* clipboard, QClipboard::Mode mode, QPointer<QMimeData>& copy)
{
    if (copy != nullptr && clipboard->mimeData(mode) == copy.data()) {
        clipboard->clear(mode);
    }
    copy = nullptr;
}

}  // namespace

SecretClipboard::SecretClipboard(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kClearAfter);
    connect(&m_timer, &QTimer::timeout, this, [this] { Clear(); });
}

SecretClipboard::~SecretClipboard()
{
    // On X11 Qt hands the clipboard to the clipboard manager at exit, so a copy
    // still there when the window goes would outlive it.
    Clear();
}

void SecretClipboard::Copy(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return;
    }
    auto* copy = MarkedCopy(text);
    clipboard->setMimeData(copy, QClipboard::Clipboard);
    m_clipboardCopy = copy;
    // The selection holds what was last selected; selecting the answer in the
    // window put it there, unmarked.
    if (clipboard->supportsSelection() && clipboard->ownsSelection()
        && clipboard->text(QClipboard::Selection).trimmed() == text.trimmed()) {
        auto* selection = MarkedCopy(text);
        clipboard->setMimeData(selection, QClipboard::Selection);
        m_selectionCopy = selection;
    }
    m_timer.start();
}

void SecretClipboard::Clear()
{
    m_timer.stop();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return;
    }
    ClearIfStill(clipboard, QClipboard::Clipboard, m_clipboardCopy);
    ClearIfStill(clipboard, QClipboard::Selection, m_selectionCopy);
}

}  // namespace platform
