// Watches the heap while the helper's dialog answers and while it is cancelled:
// no block freed on the way may still hold the pass phrase. As in the window's
// heap test, free() itself is watched (replaced here, or through
// AddressSanitizer's hook), so this runs as an executable of its own, and what
// Qt's line edit freed while the pass phrase was typed is not looked at.

#include "askpass/askpass_dialog.h"
#include "askpass/seed_book_askpass.h"
#include "core/seed_book_file.h"
#include "tests/askpass/askpass_test_util.h"

#include <QLineEdit>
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
    }

    void noPassPhraseInFreedMemory()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, answer);
        askpass::SeedBookAskpass book(DefaultSeedBookFolder(), true);
        askpass::SetBook(&book);
        const askpass_test::Outcome outcome =
            askpass_test::RunWithUser(argument, askpass::PromptMode::Entry, [answer](QWidget* modal) {
                auto* dialog = dynamic_cast<askpass::AskpassDialog*>(modal);
                QVERIFY(dialog != nullptr);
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
        QCOMPARE(outcome.status, answer ? 0 : 1);
        QCOMPARE(secretsFreed, std::size_t{0});
    }
};

QTEST_MAIN(TestAskpassHeap)
#include "tst_askpass_heap.moc"
