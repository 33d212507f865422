// The window with a profile that is missing pieces, unreadable, unwritable,
// full of junk or of huge values: it starts with what it can read (else the
// defaults), calculates, and never throws away what the user typed.

#include "app/pendra_app.h"
#include "app/pendra_view.h"
#include "app/res/resource.h"
#include "tests/app/app_test_util.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <random>

namespace {

const QString kPassPhrase = QStringLiteral("This is a test.");
const QString kResponse = QStringLiteral("BAIL TUFT BITS GANG CHEF THY ");
// In the data table this sentinel makes the test check only that the combo index lies between -1
// (nothing chosen) and 3, and skip the checks on the challenge field.
constexpr int kAnyMethod = -2;  // junk: whatever the reader makes of it, as long as the form works
// The row checks only that the field starts with "41 " and eight x's, so it passes whether the 10
// MiB value reaches the field whole or shortened.
constexpr qsizetype kHugeValue = 10 * 1024 * 1024;

// One value for each way Inflict can spoil the profile or its folder before the app starts; each
// data row names one.
enum class Damage {
    UnreadableMode,
    SymlinkLoop,
    FolderInPlace,
    FifoInPlace,
    KeyFolderIsAFile,
    Junk,
    HugeChallenge,
    MethodAboveInt,
    MethodBelowInt,
};

using app_test::Type;

// The seed is fixed, so every call returns the same 64 KiB and a failing Junk row fails the same
// way on every run; the two calls in the Junk case give identical bytes.
QByteArray Junk()
{
    std::mt19937 random(2289);
    QByteArray bytes(64 * 1024, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

}  // namespace

class TestSettingsFaults : public QObject {
    Q_OBJECT

private:
    // Made fresh in init before each data row and dropped in cleanup only after the app, so the
    // app never outlives the folder it reads.
    std::unique_ptr<app_test::ConfigFolder> m_config;
    std::unique_ptr<CPendraApp> m_app;

    template <class T>
    [[nodiscard]] T* Item(int id) const
    {
        return app_test::FormItem<T>(*m_app, id);
    }
    /** Presses Calculate; returns how many message boxes it showed. */
    int PressCalculate() const
    {
        // Clicking OK ends each message box's modal loop, so mouseClick returns; other modal
        // windows are left open.
        const app_test::ModalWatcher watcher([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                box->button(QMessageBox::Ok)->click();
            }
        });
        QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        return watcher.Seen();
    }

    // Runs before the app is constructed, so InitInstance meets the damage on its first read;
    // QVERIFY and QCOMPARE failures here return from Inflict only.
    void Inflict(::Damage damage)
    {
        // The intact settings: method 2 and challenge "41 kept". Several cases embed or mirror
        // them so a row can tell what was read.
        const QByteArray stored("[Settings]\nLastMethod=2\nLastChallenge=41 kept\n");
        switch (damage) {
        case Damage::UnreadableMode:
            if (geteuid() == 0) {
                QSKIP("running as root, which reads a file of mode 000 anyway");
            }
            m_config->WriteProfile(stored);
            // An empty permission set gives the file mode 000.
            QVERIFY(QFile::setPermissions(m_config->ProfileFile(), {}));
            break;
        case Damage::SymlinkLoop: {
            // Unreadable for root too.
            QVERIFY(QDir().mkpath(QFileInfo(m_config->ProfileFile()).path()));
            const QByteArray path = QFile::encodeName(m_config->ProfileFile());
            // The link's target is its own path, so resolving it loops and no open can succeed.
            QCOMPARE(symlink(path.constData(), path.constData()), 0);
            break;
        }
        case Damage::FolderInPlace:
            // mkpath on the profile's own path leaves a directory where the file should be.
            QVERIFY(QDir().mkpath(m_config->ProfileFile()));
            break;
        case Damage::FifoInPlace:
            // Opening it for reading would wait for a writer that never comes.
            QVERIFY(QDir().mkpath(QFileInfo(m_config->ProfileFile()).path()));
            QCOMPARE(mkfifo(QFile::encodeName(m_config->ProfileFile()).constData(), 0600), 0);
            break;
        case Damage::KeyFolderIsAFile: {
            // Opening for writing creates an empty plain file named "Quillet", so no directory can
            // be created at that path or below it.
            QFile blocker(m_config->Path() + QStringLiteral("/Quillet"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            break;
        }
        case Damage::Junk:
            // Whether the settings between the two junk blocks are found depends on the reader,
            // hence kAnyMethod for this row.
            m_config->WriteProfile(Junk() + "\n" + stored + Junk());
            break;
        case Damage::HugeChallenge:
            m_config->WriteProfile("[Settings]\nLastMethod=2\nLastChallenge=41 " + QByteArray(kHugeValue, 'x') + "\n");
            break;
        case Damage::MethodAboveInt:
            // 4294967297 is 2^32 + 1, which truncated to 32 bits would become 1; the row expects
            // method 0 while "41 kept" still loads.
            m_config->WriteProfile("[Settings]\nLastMethod=4294967297\nLastChallenge=41 kept\n");
            break;
        case Damage::MethodBelowInt:
            // -2147483649 is one below the smallest 32-bit int.
            m_config->WriteProfile("[Settings]\nLastMethod=-2147483649\nLastChallenge=41 kept\n");
            break;
        }
    }

private slots:
    void init()
    {
        m_config = std::make_unique<app_test::ConfigFolder>();
        QVERIFY(m_config->IsValid());
    }

    void cleanup()
    {
        m_app.reset();
        m_config.reset();
    }

    void brokenProfileKeepsTheFormWorking_data()
    {
        QTest::addColumn<::Damage>("damage");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("challengeStart");

        // Expected method 0 and an empty challenge: nothing could be read, so the form shows its
        // defaults.
        QTest::newRow("unreadable: mode 000") << Damage::UnreadableMode << 0 << QString();
        QTest::newRow("unreadable: symlink loop") << Damage::SymlinkLoop << 0 << QString();
        QTest::newRow("a folder in place of the file") << Damage::FolderInPlace << 0 << QString();
        QTest::newRow("a named pipe in place of the file") << Damage::FifoInPlace << 0 << QString();
        QTest::newRow("unwritable: the key folder is a file") << Damage::KeyFolderIsAFile << 0 << QString();
        QTest::newRow("junk around the settings") << Damage::Junk << kAnyMethod << QString();
        QTest::newRow("10 MB challenge") << Damage::HugeChallenge << 2 << QStringLiteral("41 xxxxxxxx");
        QTest::newRow("method above the int range") << Damage::MethodAboveInt << 0 << QStringLiteral("41 kept");
        QTest::newRow("method below the int range") << Damage::MethodBelowInt << 0 << QStringLiteral("41 kept");
    }

    void brokenProfileKeepsTheFormWorking()
    {
        QFETCH(::Damage, damage);
        QFETCH(int, method);
        QFETCH(QString, challengeStart);
        Inflict(damage);

        // Created only after Inflict so that startup reads the damaged profile; InitInstance must
        // succeed in every row.
        m_app = std::make_unique<CPendraApp>();
        QVERIFY(m_app->InitInstance());
        QVERIFY(m_app->MainWindow() != nullptr);
        auto* methods = Item<QComboBox>(IDC_METHOD);
        auto* challenge = Item<QLineEdit>(IDC_CHALLENGE);
        auto* password = Item<QLineEdit>(IDC_PASSWORD);
        if (method == kAnyMethod) {
            QVERIFY(methods->currentIndex() >= -1 && methods->currentIndex() < 4);
        } else {
            QCOMPARE(methods->currentIndex(), method);
            QVERIFY2(challenge->text().startsWith(challengeStart), qPrintable(challenge->text().left(40)));
            // startsWith with an empty expectation is always true, so this line makes an empty
            // expectation mean an empty field.
            QCOMPARE(challenge->text().isEmpty(), challengeStart.isEmpty());
        }

        // A bad challenge leaves both fields as typed.
        Type(challenge, QStringLiteral("99TeSt"));
        Type(password, kPassPhrase);
        // "99TeSt" has no space between count and seed, so exactly one message box is expected.
        QCOMPARE(PressCalculate(), 1);
        QCOMPARE(challenge->text(), QStringLiteral("99TeSt"));
        QCOMPARE(password->text(), kPassPhrase);

        // Choosing a method stores it if it can; either way the next calculation works.
        methods->setFocus();
        // Keyboard rather than setCurrentIndex, so the change reaches the combo as a user's choice
        // and not only as a programmatic index change.
        QTest::keyClick(methods, Qt::Key_Home);
        QTest::keyClick(methods, Qt::Key_Down);
        QCOMPARE(methods->currentIndex(), 1);
        Type(challenge, QStringLiteral("99 TeSt"));
        Type(password, kPassPhrase);
        // No box is expected even when the profile cannot be written.
        QCOMPARE(PressCalculate(), 0);
        QCOMPARE(Item<QPlainTextEdit>(IDC_RESULT)->toPlainText(), kResponse);
        // The count drops from 99 to 98 for the next login, and the password field is cleared
        // after a good answer.
        QCOMPARE(challenge->text(), QStringLiteral("98 TeSt"));
        QVERIFY(password->text().isEmpty());
    }
};

QTEST_MAIN(TestSettingsFaults)
#include "tst_settings_faults.moc"
