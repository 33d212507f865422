// Watches the heap of this test binary while the window calculates: after one
// successful Calculate, no block freed on the way may still hold the pass
// phrase. QString keeps its text in blocks from malloc, not from operator new,
// so it links the watch on free() itself, which replaces free() (or installs
// AddressSanitizer's free hook in that build). That is why this runs as an
// executable of its own.
//
// What Qt's own line edit freed while the pass phrase was typed is not looked
// at: those copies are Qt's, beyond what the window can wipe.
//
// The seed book is on, as it is by default, so the pass phrase's check (worked
// out on a thread of its own) is watched too, and so is a question refused.

#include "app/pendra_app.h"
#include "app/res/resource.h"
#include "tests/app/app_test_util.h"
#include "tests/support/freed_heap.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstddef>
#include <memory>

namespace {

const QString kPassPhrase = QStringLiteral("correct horse battery staple 42");
constexpr char kSecret[] = "correct horse battery staple 42";

}  // namespace

class TestWindowHeap : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<app_test::ConfigFolder> m_config;
    std::unique_ptr<CPendraApp> m_app;

    template <class T>
    [[nodiscard]] T* Item(int id) const
    {
        return app_test::FormItem<T>(*m_app, id);
    }

private slots:
    void initTestCase() { QVERIFY(freed_heap::WatchFrees()); }

    void init()
    {
        m_config = std::make_unique<app_test::ConfigFolder>();
        QVERIFY(m_config->IsValid());
        m_app = std::make_unique<CPendraApp>();
        QVERIFY(m_app->InitInstance());
    }
    void cleanup()
    {
        m_app.reset();
        m_config.reset();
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

    void successfulCalculateLeavesNoPassPhraseInFreedMemory_data()
    {
        QTest::addColumn<bool>("known");
        QTest::newRow("a seed the book does not know") << false;
        QTest::newRow("a seed it knows, checked") << true;
    }

    void successfulCalculateLeavesNoPassPhraseInFreedMemory()
    {
        QFETCH(bool, known);
        Item<QComboBox>(IDC_METHOD)->setCurrentIndex(1);
        if (known) {
            app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), QStringLiteral("100 TeSt"));
            app_test::Type(Item<QLineEdit>(IDC_PASSWORD), kPassPhrase);
            QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
            QVERIFY(!m_config->BookBytes().isEmpty());
        }
        app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), QStringLiteral("99 TeSt"));
        app_test::Type(Item<QLineEdit>(IDC_PASSWORD), kPassPhrase);
        const QByteArray bookBefore = m_config->BookBytes();

        freed_heap::Watch(kSecret);
        QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        const std::size_t secretsFreed = freed_heap::Stop();

        QCOMPARE(Item<QLineEdit>(IDC_CHALLENGE)->text(), QStringLiteral("98 TeSt"));
        QVERIFY(Item<QLineEdit>(IDC_PASSWORD)->text().isEmpty());
        QVERIFY(!Item<QPlainTextEdit>(IDC_RESULT)->toPlainText().isEmpty());
        // The answer was recorded, so the check was worked out.
        QVERIFY(m_config->BookBytes() != bookBefore);
        QCOMPARE(secretsFreed, std::size_t{0});
    }

    void refusedQuestionLeavesNoPassPhraseInFreedMemory()
    {
        Item<QComboBox>(IDC_METHOD)->setCurrentIndex(1);
        app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), QStringLiteral("99 TeSt"));
        app_test::Type(Item<QLineEdit>(IDC_PASSWORD), kPassPhrase);
        QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        // Far below: the question comes, and Enter answers nothing.
        app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), QStringLiteral("50 TeSt"));
        app_test::Type(Item<QLineEdit>(IDC_PASSWORD), kPassPhrase);

        freed_heap::Watch(kSecret);
        {
            const app_test::ModalWatcher watcher([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
            QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
            QCOMPARE(watcher.Seen(), 1);
        }
        const std::size_t secretsFreed = freed_heap::Stop();

        QCOMPARE(Item<QLineEdit>(IDC_CHALLENGE)->text(), QStringLiteral("50 TeSt"));
        QCOMPARE(Item<QLineEdit>(IDC_PASSWORD)->text(), kPassPhrase);
        QCOMPARE(secretsFreed, std::size_t{0});
    }
};

QTEST_MAIN(TestWindowHeap)
#include "tst_window_heap.moc"
