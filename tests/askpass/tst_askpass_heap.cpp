// Watches the heap while the helper's dialog answers and while it is cancelled:
// no block freed on the way may still hold the pass phrase. As in the window's
// heap test, free() itself is watched (replaced here, or through
// AddressSanitizer's hook), so this runs as an executable of its own, and what
// Qt's line edit freed while the pass phrase was typed is not looked at.

#include "askpass/askpass_dialog.h"
#include "askpass/seed_book_askpass.h"
#include "book/seed_book_file.h"
#include "tests/askpass/askpass_test_util.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/freed_heap.h"

#include <cstddef>
#include <memory>

namespace {

constexpr char kSecret[] = "correct horse battery staple 42";
const QString kPassPhrase = QStringLiteral("correct horse battery staple 42");

}  // namespace

class TestAskpassHeap : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_state;

private slots:
    void initTestCase()
    {
        QVERIFY(freed_heap::WatchFrees());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

    // Each case a seed book of its own, never the user's: the pass phrase's check is made on the way.
    void init()
    {
        m_state = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", m_state->path().toLocal8Bit());
    }

    void seesATextFreedUnwiped()
    {
        freed_heap::Watch(kSecret);
        {
            QString copy = kPassPhrase;
            copy.detach();
            copy[0] = QLatin1Char('C');
        }
        QCOMPARE(freed_heap::Stop(), std::size_t{1});
    }

    void noPassPhraseInFreedMemory_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<bool>("answer");
        QTest::newRow("challengeAnswered") << QByteArray("(alice@host) otp-md5 99 TeSt ext, Response: ") << true;
        QTest::newRow("challengeCancelled") << QByteArray("(alice@host) otp-md5 99 TeSt ext, Response: ") << false;
        QTest::newRow("calculatorAnswered") << QByteArray("(alice@host) Response: ") << true;
        QTest::newRow("calculatorCancelled") << QByteArray("(alice@host) Response: ") << false;
        QTest::newRow("plainSent") << QByteArray("(alice@host) Password: ") << true;
        QTest::newRow("plainCancelled") << QByteArray("(alice@host) Password: ") << false;
        // Refused as the pass phrase: the book holds its check.
        QTest::newRow("plainRefused") << QByteArray("(alice@host) Password: ") << true;
    }

    void noPassPhraseInFreedMemory()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, answer);
        const bool refused = QByteArray(QTest::currentDataTag()) == "plainRefused";
        if (refused) {
            RememberPassPhrase();
        }
        askpass::SeedBookAskpass book(DefaultSeedBookFolder(), true);
        askpass::SetBook(&book);
        int dialogs = 0;
        const askpass_test::Outcome outcome =
            askpass_test::RunWithUser(argument, askpass::PromptMode::Entry, [answer, &dialogs](QWidget* modal) {
                if (qobject_cast<QMessageBox*>(modal) != nullptr) {
                    QTest::keyClick(modal, Qt::Key_Return);
                    return;
                }
                auto* dialog = dynamic_cast<askpass::AskpassDialog*>(modal);
                QVERIFY(dialog != nullptr);
                if (++dialogs > 1) {
                    // Back in the dialog after the refusal: the user gives up.
                    QTest::keyClick(modal, Qt::Key_Escape);
                    return;
                }
                if (dialog->ChallengeField() != nullptr) {
                    QTest::keyClicks(dialog->ChallengeField(), QStringLiteral("otp-md5 99 TeSt"));
                }
                QTest::keyClicks(dialog->SecretField(), kPassPhrase);
                // From the key that ends the dialog to the dialog gone.
                freed_heap::Watch(kSecret);
                QTest::keyClick(dialog->SecretField(), answer ? Qt::Key_Return : Qt::Key_Escape);
            });
        const std::size_t secretsFreed = freed_heap::Stop();
        askpass::SetBook(nullptr);
        QCOMPARE(outcome.status, answer && !refused ? 0 : 1);
        QCOMPARE(secretsFreed, std::size_t{0});
    }

    // On a terminal the helper reads the pass phrase itself, and every question's answer too.
    void noPassPhraseInFreedMemoryOnATerminal_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<bool>("remembered");  // the book holds the pass phrase's check for another host
        QTest::addColumn<QList<QByteArray>>("asked");
        QTest::addColumn<QList<QByteArray>>("typed");
        QTest::addColumn<int>("status");
        const QByteArray challenge = "(alice@host) otp-md5 99 TeSt ext, Response: ";
        QTest::newRow("challengeAnswered") << challenge << false << QList<QByteArray>{"Pass phrase for"}
                                           << QList<QByteArray>{kSecret} << 0;
        QTest::newRow("passPhraseTypedAtAQuestion")
            << challenge << true << QList<QByteArray>{"typing hidden"} << QList<QByteArray>{kSecret} << 1;
        QTest::newRow("plainSent") << QByteArray("(alice@host) Password: ") << false
                                   << QList<QByteArray>{"sent as typed"} << QList<QByteArray>{kSecret} << 0;
        QTest::newRow("plainRefused") << QByteArray("(alice@host) Password: ") << true
                                      << QList<QByteArray>{"sent as typed"} << QList<QByteArray>{kSecret} << 1;
    }

    void noPassPhraseInFreedMemoryOnATerminal()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, remembered);
        QFETCH(QList<QByteArray>, asked);
        QFETCH(QList<QByteArray>, typed);
        QFETCH(int, status);
        if (remembered) {
            RememberPassPhrase();
        }
        askpass::SeedBookAskpass book(DefaultSeedBookFolder(), true);
        askpass::SetBook(&book);
        // In the child that asks: a secret freed unwiped makes its status 90.
        const askpass_test::TerminalRun run = askpass_test::RunOnTerminal(
            argument, askpass::PromptMode::Entry, asked, typed, {},
            [](const askpass::Prompt& prompt, int tty, int out) {
                freed_heap::Watch(kSecret);
                const int answered = askpass::RunTerminal(prompt, askpass::PromptMode::Entry, tty, out);
                return freed_heap::Stop() == 0 ? answered : 90;
            });
        askpass::SetBook(nullptr);
        QCOMPARE(run.status, status);
    }

private:
    /** An earlier answer for another host with this pass phrase: its check is in the book. */
    static void RememberPassPhrase()
    {
        const std::string folder = DefaultSeedBookFolder();
        const SeedBookSalt salt = LoadSeedBookFile(folder).book.salt;
        const SeedBookChallenge challenge{1, "test", 100, SeedBookCheck(kPassPhrase.toStdU16String(), salt)};
        QVERIFY(RecordSeedBookFile(folder, {challenge, SeedBookAnswerKind::Plain, "bob@elsewhere", 1, true}, salt)
                    .empty());
    }
};

QTEST_MAIN(TestAskpassHeap)
#include "tst_askpass_heap.moc"
