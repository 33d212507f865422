// Watches the heap of this test binary while the window calculates: after one
// successful Calculate, no block freed on the way may still hold the pass
// phrase. QString keeps its text in blocks from malloc, not from operator new,
// so free() itself is watched: replaced here, or through AddressSanitizer's
// free hook in that build. That is why this runs as an executable of its own.
//
// What Qt's own line edit freed while the pass phrase was typed is not looked
// at: those copies are Qt's, beyond what the window can wipe.
//
// The seed book is on, as it is by default, so the pass phrase's check (worked
// out on a thread of its own) is watched too, and so is a question refused.

#include "app/pendra_app.h"
#include "app/res/resource.h"
#include "tests/app/app_test_util.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLET_HEAP_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QUILLET_HEAP_UNDER_ASAN 1
#endif

#if !defined(QUILLET_HEAP_UNDER_ASAN)
#include <malloc.h>
#endif

namespace {

// Searched without its first character, which clear() may have turned into a NUL.
constexpr char kTail[] = "orrect horse battery staple 42";
constexpr char16_t kTail16[] = u"orrect horse battery staple 42";
constexpr std::size_t kTailLength = sizeof kTail - 1;
const QString kPassPhrase = QStringLiteral("correct horse battery staple 42");

std::atomic<bool> g_scanning{false};
std::atomic<std::size_t> g_secretsFreed{0};

bool Holds(const unsigned char* block, std::size_t size, const void* needle, std::size_t length)
{
    const auto* n = static_cast<const unsigned char*>(needle);
    return std::search(block, block + size, n, n + length) != block + size;
}

void SeeFreed(const void* p, std::size_t size) noexcept
{
    if (p == nullptr || !g_scanning.load(std::memory_order_relaxed)) {
        return;
    }
    const auto* block = static_cast<const unsigned char*>(p);
    if (Holds(block, size, kTail, kTailLength) || Holds(block, size, kTail16, kTailLength * sizeof(char16_t))) {
        ++g_secretsFreed;
    }
}

}  // namespace

#if defined(QUILLET_HEAP_UNDER_ASAN)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                                         void (*freeHook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* p);

namespace {

void OnMalloc(const volatile void* /*p*/, std::size_t /*size*/) {}
void OnFree(const volatile void* p)
{
    // Called before the block goes back, while it still holds what it held.
    SeeFreed(const_cast<const void*>(p), __sanitizer_get_allocated_size(p));
}

bool WatchHeap()
{
    return __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
}

}  // namespace

#else

extern "C" void __libc_free(void* p);

// Every free in the process, Qt's included, comes here first; glibc's own
// allocator does the rest.
extern "C" void free(void* p) noexcept
{
    if (p != nullptr) {
        SeeFreed(p, malloc_usable_size(p));
    }
    __libc_free(p);
}

namespace {

bool WatchHeap()
{
    return true;
}

}  // namespace

#endif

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
    void initTestCase() { QVERIFY(WatchHeap()); }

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
        g_secretsFreed = 0;
        g_scanning = true;
        {
            QString copy = kPassPhrase;
            copy.detach();
            copy[0] = QLatin1Char('C');
        }
        g_scanning = false;
        QCOMPARE(g_secretsFreed.load(), std::size_t{1});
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

        g_secretsFreed = 0;
        g_scanning = true;
        QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        g_scanning = false;

        QCOMPARE(Item<QLineEdit>(IDC_CHALLENGE)->text(), QStringLiteral("98 TeSt"));
        QVERIFY(Item<QLineEdit>(IDC_PASSWORD)->text().isEmpty());
        QVERIFY(!Item<QPlainTextEdit>(IDC_RESULT)->toPlainText().isEmpty());
        // The answer was recorded, so the check was worked out.
        QVERIFY(m_config->BookBytes() != bookBefore);
        QCOMPARE(g_secretsFreed.load(), std::size_t{0});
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

        g_secretsFreed = 0;
        g_scanning = true;
        {
            const app_test::ModalWatcher watcher([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
            QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
            QCOMPARE(watcher.Seen(), 1);
        }
        g_scanning = false;

        QCOMPARE(Item<QLineEdit>(IDC_CHALLENGE)->text(), QStringLiteral("50 TeSt"));
        QCOMPARE(Item<QLineEdit>(IDC_PASSWORD)->text(), kPassPhrase);
        QCOMPARE(g_secretsFreed.load(), std::size_t{0});
    }
};

QTEST_MAIN(TestWindowHeap)
#include "tst_window_heap.moc"
