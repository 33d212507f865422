#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>

class QMimeData;

namespace platform {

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

    explicit SecretClipboard(QObject* parent = nullptr);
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
    QTimer m_timer;
    // Set by Copy; the clipboard deletes them once anything else is copied.
    QPointer<QMimeData> m_clipboardCopy;
    QPointer<QMimeData> m_selectionCopy;
};

}  // namespace platform
