#pragma once

// Shared by the window tests: a settings folder of each test's own, the form's
// controls by id, typing as a person does, and modal windows answered as they open.

#include "app/pendra_app.h"
#include "app/pendra_view.h"
#include "platform/frame_wnd.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace app_test {

inline QString AppName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

/**
 * A fresh folder that is the configuration home while it lives, the profile
 * inside it; and the state home, so the seed book is the test's own too and
 * no window test ever writes into the real home.
 */
class ConfigFolder {
public:
    ConfigFolder()
    {
        if (m_dir.isValid()) {
            qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
            qputenv("XDG_STATE_HOME", StatePath().toLocal8Bit());
        }
    }
    ~ConfigFolder()
    {
        // A mode-000 profile would keep the folder from going.
        QFile::setPermissions(ProfileFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    [[nodiscard]] bool IsValid() const { return m_dir.isValid(); }
    [[nodiscard]] QString Path() const { return m_dir.path(); }
    [[nodiscard]] QString StatePath() const { return m_dir.path() + QStringLiteral("/state"); }
    /** The seed book's file. */
    [[nodiscard]] QString BookFile() const { return StatePath() + QStringLiteral("/quillet/seed-book"); }
    [[nodiscard]] QByteArray BookBytes() const
    {
        QFile file(BookFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    [[nodiscard]] QString ProfileFile() const
    {
        return Path() + QStringLiteral("/Quillet/") + AppName() + QStringLiteral(".conf");
    }
    [[nodiscard]] QByteArray ProfileBytes() const
    {
        QFile file(ProfileFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteProfile(const QByteArray& content) const
    {
        QVERIFY(QDir().mkpath(QFileInfo(ProfileFile()).path()));
        QFile file(ProfileFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

private:
    QTemporaryDir m_dir;
};

[[nodiscard]] inline CPendraView* ActiveView(const CPendraApp& app)
{
    return dynamic_cast<CPendraView*>(app.MainWindow()->GetActiveView());
}

template <class T>
[[nodiscard]] T* FormItem(const CPendraApp& app, int id)
{
    return qobject_cast<T*>(ActiveView(app)->GetDlgItem(id));
}

/** Replaces the field's text from the keyboard. */
inline void Type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

/** Handles each modal window that opens while it lives, so the test never blocks on one. */
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> handle) : m_handle(std::move(handle))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != m_last) {
                m_last = modal;
                ++m_seen;
                m_handle(modal);
            }
        });
        m_timer.start();
    }
    [[nodiscard]] int Seen() const { return m_seen; }

private:
    std::function<void(QWidget*)> m_handle;
    QTimer m_timer;
    QPointer<QWidget> m_last;
    int m_seen = 0;
};

}  // namespace app_test
