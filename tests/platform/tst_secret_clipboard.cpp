// The clipboard that forgets: what it copies, the mark clipboard managers go by,
// and that it clears only its own copy, after the delay or when it goes. Run on
// the offscreen platform, and on X11 for the primary selection.

#include "platform/secret_clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

const QString kAnswer = QStringLiteral("BAIL TUFT BITS GANG CHEF THY");
// Short so each test finishes fast; the fixed waits below use six times this, 300 ms, to leave the
// clear timer room to fire.
constexpr auto kDelay = 50ms;

// Returns the hint format's bytes from the application clipboard in `mode`, or empty when that
// mode holds no data, so a cleared clipboard and an unmarked one read the same.
QByteArray Hint(QClipboard::Mode mode)
{
    const QMimeData* data = QApplication::clipboard()->mimeData(mode);
    return data == nullptr ? QByteArray() : data->data(QString::fromLatin1(platform::SecretClipboard::kHintFormat));
}

/** A clipboard with a primary selection on any platform, as X11's behaves for the application that set it. */
class SelectionClipboard final : public platform::ClipboardPort {
public:
    // Reports ownership in every case, as X11 does for the application that set the selection, so
    // the selection rules can run without an X server.
    bool OwnsSelection() const override { return true; }
    QString Text(QClipboard::Mode mode) const override
    {
        // A slot that holds nothing reads as empty text, which is what the clear checks compare
        // against.
        const QMimeData* data = Data(mode);
        return data != nullptr ? data->text() : QString();
    }
    const QMimeData* Data(QClipboard::Mode mode) const override { return Slot(mode).get(); }
    // The slot takes ownership of `data`, deleting whatever it held before.
    void Set(QMimeData* data, QClipboard::Mode mode) override { Slot(mode).reset(data); }
    // Leaves the slot null, so Data returns nullptr and Text returns an empty string for that
    // mode.
    void Clear(QClipboard::Mode mode) override { Slot(mode).reset(); }

    void SetText(const QString& text, QClipboard::Mode mode)
    {
        // Allocated on the heap because Set hands it to a unique_ptr that deletes it.
        auto* data = new QMimeData;
        data->setText(text);
        Set(data, mode);
    }
    [[nodiscard]] QByteArray Hint(QClipboard::Mode mode) const
    {
        const QMimeData* data = Data(mode);
        return data == nullptr ? QByteArray() : data->data(QString::fromLatin1(platform::SecretClipboard::kHintFormat));
    }

private:
    // Every mode other than Selection, FindBuffer included, maps to the clipboard slot.
    std::unique_ptr<QMimeData>& Slot(QClipboard::Mode mode) const
    {
        return mode == QClipboard::Selection ? m_selection : m_clipboard;
    }
    // Mutable so the const Data and Text can reach the slots through the const Slot.
    mutable std::unique_ptr<QMimeData> m_clipboard;
    mutable std::unique_ptr<QMimeData> m_selection;
};

}  // namespace

class TestSecretClipboard : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, so a copy left by an earlier test cannot satisfy a later one.
    void init() { QApplication::clipboard()->clear(); }

    void copiesTheAnswerMarkedAndClearsItAfterTheDelay()
    {
        platform::SecretClipboard clipboard;
        clipboard.SetClearAfter(kDelay);
        clipboard.Copy(kAnswer);
        QCOMPARE(QApplication::clipboard()->text(), kAnswer);
        QCOMPARE(Hint(QClipboard::Clipboard), QByteArray("secret"));
        // QTRY_VERIFY spins the event loop, which the clear timer needs in order to fire; the 5000
        // ms is only a ceiling on the wait.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::clipboard()->text().isEmpty(), 5000);
        QVERIFY(Hint(QClipboard::Clipboard).isEmpty());
    }

    void theDefaultDelayIsHalfAMinute()
    {
        QCOMPARE(platform::SecretClipboard::kClearAfter, 30000ms);
        platform::SecretClipboard clipboard;
        clipboard.Copy(kAnswer);
        // 200 ms is far short of the 30 s default, so the copy must still be in place.
        QTest::qWait(200);
        QCOMPARE(QApplication::clipboard()->text(), kAnswer);
    }

    void copiedSinceIsKept_data()
    {
        QTest::addColumn<QString>("copiedSince");
        QTest::addColumn<bool>("whenItGoes");
        QTest::newRow("other text, after the delay") << QStringLiteral("notes") << false;
        QTest::newRow("the same words copied again, after the delay") << kAnswer << false;
        QTest::newRow("other text, when it goes") << QStringLiteral("notes") << true;
    }

    void copiedSinceIsKept()
    {
        QFETCH(QString, copiedSince);
        QFETCH(bool, whenItGoes);
        // Held by unique_ptr so the row with whenItGoes can destroy it partway through the test.
        auto clipboard = std::make_unique<platform::SecretClipboard>();
        clipboard->SetClearAfter(kDelay);
        clipboard->Copy(kAnswer);
        // Something written to the clipboard after the copy. In the second row it has the same
        // text, so the test expects equal text alone not to count as SecretClipboard's own copy.
        QApplication::clipboard()->setText(copiedSince);
        if (whenItGoes) {
            clipboard.reset();
        } else {
            // 6 × 50 ms = 300 ms, well past the deadline at which a copy that was still its own
            // would have been cleared.
            QTest::qWait(static_cast<int>(kDelay.count()) * 6);
        }
        QCOMPARE(QApplication::clipboard()->text(), copiedSince);
    }

    // No delay is set, so only destruction can clear here, and it must do so because nothing
    // replaced the copy.
    void stillOursIsClearedWhenItGoes()
    {
        auto clipboard = std::make_unique<platform::SecretClipboard>();
        clipboard->Copy(kAnswer);
        clipboard.reset();
        QVERIFY(QApplication::clipboard()->text().isEmpty());
    }

    // Copies at 0 ms and 200 ms with a 300 ms delay, then checks at 400 ms. That is past the first
    // copy's deadline (300 ms) but before the second's (500 ms), so the text survives only if the
    // second copy restarted the timer.
    void aLaterCopyStartsTheDelayAgain()
    {
        platform::SecretClipboard clipboard;
        clipboard.SetClearAfter(300ms);
        clipboard.Copy(QStringLiteral("first"));
        QTest::qWait(200);
        clipboard.Copy(kAnswer);
        QTest::qWait(200);
        QCOMPARE(QApplication::clipboard()->text(), kAnswer);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::clipboard()->text().isEmpty(), 5000);
    }

    void selectionHoldingTheAnswerIsMarkedAndCleared_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("cleared");
        // The selection holds the answer plus one space, and the test still expects it to be
        // marked and cleared.
        QTest::newRow("the answer, with the field's trailing space") << kAnswer + QLatin1Char(' ') << true;
        QTest::newRow("something else") << QStringLiteral("98 TeSt") << false;
    }

    // The primary selection's rules without an X server; the same rows on X11 below.
    void selectionRules_data() { selectionHoldingTheAnswerIsMarkedAndCleared_data(); }

    void selectionRules()
    {
        QFETCH(QString, selected);
        QFETCH(bool, cleared);
        SelectionClipboard system;
        // The selection is set before any SecretClipboard exists, as the user's selection would
        // be.
        system.SetText(selected, QClipboard::Selection);
        {
            // Built on the fake port instead of the application clipboard, so the selection
            // behaves as X11's does.
            platform::SecretClipboard clipboard(nullptr, &system);
            clipboard.SetClearAfter(kDelay);
            clipboard.Copy(kAnswer);
            // Only the row whose selection held the answer expects the selection to be marked.
            QCOMPARE(system.Hint(QClipboard::Selection).isEmpty(), !cleared);
            QCOMPARE(system.Hint(QClipboard::Clipboard), QByteArray("secret"));
            QTRY_VERIFY_WITH_TIMEOUT(system.Text(QClipboard::Clipboard).isEmpty(), 5000);
            // Once the clipboard copy is cleared, the selection is expected to be emptied only
            // when it held the answer; otherwise it keeps the user's text.
            QCOMPARE(system.Text(QClipboard::Selection), cleared ? QString() : selected);
        }
        // Selected again after the answer was copied: the user's own selection, kept when the copy goes.
        platform::SecretClipboard clipboard(nullptr, &system);
        system.SetText(kAnswer, QClipboard::Selection);
        clipboard.Copy(kAnswer);
        // The selection is replaced after the copy, so it is no longer the one the copy found
        // holding the answer.
        system.SetText(QStringLiteral("later"), QClipboard::Selection);
        // Cleared directly rather than by the timer or by destruction.
        clipboard.Clear();
        QCOMPARE(system.Text(QClipboard::Selection), QStringLiteral("later"));
    }

    void selectionHoldingTheAnswerIsMarkedAndCleared()
    {
        QFETCH(QString, selected);
        QFETCH(bool, cleared);
        QClipboard* system = QApplication::clipboard();
        if (!system->supportsSelection()) {
            QSKIP("this platform has no primary selection (X11 has)");
        }
        system->setText(selected, QClipboard::Selection);
        platform::SecretClipboard clipboard;
        clipboard.SetClearAfter(kDelay);
        clipboard.Copy(kAnswer);
        QCOMPARE(Hint(QClipboard::Selection).isEmpty(), !cleared);
        // 6 × 50 ms = 300 ms on the real clipboard, where the event loop must run for the timer to
        // fire.
        QTest::qWait(static_cast<int>(kDelay.count()) * 6);
        QCOMPARE(system->text(QClipboard::Selection), cleared ? QString() : selected);
        // With no mode given this is the clipboard itself, whose copy must be gone as well.
        QVERIFY(system->text().isEmpty());
    }
};

QTEST_MAIN(TestSecretClipboard)
#include "tst_secret_clipboard.moc"
