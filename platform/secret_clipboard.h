#pragma once

#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

class QMimeData;

namespace platform {

/**
 * The system's clipboard as SecretClipboard uses it: Qt's, or, in the tests, one
 * with a primary selection where the platform has none.
 */
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    /** There is a primary selection and this application set what it holds. */
    [[nodiscard]] virtual bool OwnsSelection() const = 0;
    [[nodiscard]] virtual QString Text(QClipboard::Mode mode) const = 0;
    [[nodiscard]] virtual const QMimeData* Data(QClipboard::Mode mode) const = 0;
    /** Takes `data`, which it deletes once anything else is set. */
    virtual void Set(QMimeData* data, QClipboard::Mode mode) = 0;
    virtual void Clear(QClipboard::Mode mode) = 0;
};

/**
 * Puts a secret on the clipboard for a short while. The data carries the marker
 * clipboard managers honour (x-kde-passwordManagerHint: secret) and keep out of
 * their history. After the delay, and when this object goes, the clipboard is
 * cleared, but only while it still holds this copy: whatever the user has copied
 * since is left alone. Where there is a primary selection (X11) that holds the
 * secret as well, it is marked and cleared the same way.
 */
class SecretClipboard : public QObject {
public:
    static constexpr std::chrono::milliseconds kClearAfter{30000};

    /** On the application's clipboard, or on `port` (not owned) when one is given. */
    explicit SecretClipboard(QObject* parent = nullptr, ClipboardPort* port = nullptr);
    ~SecretClipboard() override;
    SecretClipboard(const SecretClipboard&) = delete;
    SecretClipboard& operator=(const SecretClipboard&) = delete;

    /** Copies `text` and starts the delay again. */
    void Copy(const QString& text);
    /** Clears the clipboard and the selection now, where they still hold the last copy. */
    void Clear();

    /** A shorter delay, for the tests. */
    void SetClearAfter(std::chrono::milliseconds delay) { m_timer.setInterval(delay); }

    static constexpr const char* kHintFormat = "x-kde-passwordManagerHint";

private:
    std::unique_ptr<ClipboardPort> m_ownPort;
    ClipboardPort* m_port;
    QTimer m_timer;
    // Set by Copy; the clipboard deletes them once anything else is copied.
    QPointer<QMimeData> m_clipboardCopy;
    QPointer<QMimeData> m_selectionCopy;
};

}  // namespace platform
