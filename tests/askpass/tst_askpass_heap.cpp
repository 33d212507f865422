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

// Searched without its first character, which clearing may have turned into a NUL.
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
    SeeFreed(const_cast<const void*>(p), __sanitizer_get_allocated_size(p));
}

bool WatchHeap()
{
    return __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
}

}  // namespace

#else

extern "C" void __libc_free(void* p);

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

class TestAskpassHeap : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_config;
    std::unique_ptr<QTemporaryDir> m_state;

private slots:
    void initTestCase()
    {
        QVERIFY(WatchHeap());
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
        g_secretsFreed = 0;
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
                g_scanning = true;
                QTest::keyClick(dialog->SecretField(), answer ? Qt::Key_Return : Qt::Key_Escape);
            });
        g_scanning = false;
        askpass::SetBook(nullptr);
        QCOMPARE(outcome.status, answer ? 0 : 1);
        QCOMPARE(g_secretsFreed.load(), std::size_t{0});
    }
};

QTEST_MAIN(TestAskpassHeap)
#include "tst_askpass_heap.moc"
