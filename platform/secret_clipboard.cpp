#include "platform/secret_clipboard.h"

#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {

/** The application's own clipboard; none before the application is made, or after it went. */
class QtClipboardPort final : public ClipboardPort {
public:
    bool OwnsSelection() const override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard != nullptr && clipboard->supportsSelection() && clipboard->ownsSelection();
    }
    QString Text(QClipboard::Mode mode) const override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard != nullptr ? clipboard->text(mode) : QString();
    }
    const QMimeData* Data(QClipboard::Mode mode) const override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard != nullptr ? clipboard->mimeData(mode) : nullptr;
    }
    void Set(QMimeData* data, QClipboard::Mode mode) override
    {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->setMimeData(data, mode);
        } else {
            delete data;
        }
    }
    void Clear(QClipboard::Mode mode) override
    {
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->clear(mode);
        }
    }
};

QMimeData* MarkedCopy(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(SecretClipboard::kHintFormat), QByteArrayLiteral("secret"));
    return data;
}

/** Empties `mode` if it still serves `copy`; a clipboard that has moved on is not ours to touch. */
void ClearIfStill(ClipboardPort& clipboard, QClipboard::Mode mode, QPointer<QMimeData>& copy)
{
    if (copy != nullptr && clipboard.Data(mode) == copy.data()) {
        clipboard.Clear(mode);
    }
    copy = nullptr;
}

}  // namespace

SecretClipboard::SecretClipboard(QObject* parent, ClipboardPort* port)
    : QObject(parent),
      m_ownPort(port == nullptr ? std::make_unique<QtClipboardPort>() : nullptr),
      m_port(port != nullptr ? port : m_ownPort.get())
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
    auto* copy = MarkedCopy(text);
    m_port->Set(copy, QClipboard::Clipboard);
    m_clipboardCopy = copy;
    // The selection holds what was last selected; selecting the answer in the
    // window put it there, unmarked.
    if (m_port->OwnsSelection() && m_port->Text(QClipboard::Selection).trimmed() == text.trimmed()) {
        auto* selection = MarkedCopy(text);
        m_port->Set(selection, QClipboard::Selection);
        m_selectionCopy = selection;
    }
    m_timer.start();
}

void SecretClipboard::Clear()
{
    m_timer.stop();
    ClearIfStill(*m_port, QClipboard::Clipboard, m_clipboardCopy);
    ClearIfStill(*m_port, QClipboard::Selection, m_selectionCopy);
}

}  // namespace platform
