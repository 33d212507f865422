// quillet-askpass's dialogs, driven as a person drives them: what a hostile
// prompt can and cannot do, what is printed, and what Escape and closing give.

#include "askpass/answer.h"
#include "askpass/askpass_dialog.h"
#include "askpass/book_seam.h"
#include "askpass/seed_book_askpass.h"
#include "book/seed_book_file.h"
#include "platform/application.h"
#include "tests/askpass/askpass_test_util.h"
#include "tests/core/rfc2289_vectors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

using askpass::AskpassDialog;
using askpass::PromptMode;
using askpass_test::Outcome;
using askpass_test::RunOnTerminal;
using askpass_test::RunWithUser;
using askpass_test::TerminalRun;

namespace {

// The ssh-style "(alice@host) " prefix, then method otp-md5, count 99 and seed TeSt. The tests
// expect the dialog's Answers row to read "otp-md5 99 TeSt" and the book's target to carry
// alice@host, 99 and TeSt.
const QByteArray kRfcPrompt = "(alice@host) otp-md5 99 TeSt ext, Response: ";
// The exact bytes the helper prints for kRfcPassPhrase at kRfcPrompt's challenge, trailing newline
// included. The checks compare the whole pipe's content with it, and realBookAsks searches the
// book file for its first word.
const QByteArray kRfcAnswer = "BAIL TUFT BITS GANG CHEF THY\n";
// The pass phrase that most runs type into the secret field or at the terminal. Remember also
// records its check in the book, so one value both answers the challenge and matches the stored
// check.
const QString kRfcPassPhrase = QStringLiteral("This is a test.");

/** What the user saw, for the checks after the run. */
struct Seen {
    // Set by SeeAndEscape from the widget's type. A QMessageBox gives "box". An AskpassDialog
    // gives "calculator" when it has a challenge field, "plain" when it has a show toggle, and
    // "challenge" otherwise. It stays empty for any other modal.
    QString kind;  // "challenge", "calculator", "plain", "box"
    // The value label that follows the "For:" caption. It is empty when the dialog has no such
    // row.
    QString userHost;
    // The prompt label's text as displayed, so the escaped <U+XXXX> spellings can be searched in
    // it.
    QString promptShown;
    // AutoText is only the starting value. hostilePrompts requires PlainText for every dialog, so
    // markup from the server is shown as characters rather than rendered.
    Qt::TextFormat promptFormat = Qt::AutoText;
    // The message box's text: a refusal, a warning or one of the book's questions.
    QString boxText;
    // The calculator's challenge field as the dialog opened. hostilePrompts expects it empty, so
    // nothing from the prompt is filled in for the user.
    QString challengeField;
    // Recorded for every modal window, message boxes included, before the kind is decided.
    QString title;
};

// Finds a form value by its caption. It depends on the caption label coming directly before its
// value in findChildren's order.
QString LabelTextAfter(QWidget* dialog, const QString& caption)
{
    // The form's rows: a caption label, then its value.
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    // The bound i + 1 < size keeps labels[i + 1] valid. With zero or one label the loop never
    // runs.
    for (qsizetype i = 0; i + 1 < labels.size(); ++i) {
        if (labels[i]->text() == caption) {
            // The first matching caption wins, even if a later label repeats it.
            return labels[i + 1]->text();
        }
    }
    // An empty result means the caption was not found; tests that compare against a non-empty
    // value then fail.
    return {};
}

/** Records what the modal window shows, then cancels it as Escape does. */
void SeeAndEscape(QWidget* modal, Seen& seen)
{
    // Read before the type checks, so boxes and dialogs both record their title.
    seen.title = modal->windowTitle();
    // Message boxes are checked first; a widget that is neither a box nor an AskpassDialog leaves
    // kind empty.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.kind = QStringLiteral("box");
        seen.boxText = box->text();
    } else if (auto* dialog = dynamic_cast<AskpassDialog*>(modal)) {
        // The challenge field is tested before the show toggle. A dialog with neither counts as
        // the challenge dialog.
        seen.kind = dialog->ChallengeField() != nullptr ? QStringLiteral("calculator")
            : dialog->ShowToggle() != nullptr           ? QStringLiteral("plain")
                                                        : QStringLiteral("challenge");
        // The dialog's "For:" row holds the user@host taken from ssh's prefix, or the text used
        // when there is none.
        seen.userHost = LabelTextAfter(dialog, QStringLiteral("For:"));
        seen.promptShown = dialog->PromptLabel()->text();
        seen.promptFormat = dialog->PromptLabel()->textFormat();
        // Only the calculator has a challenge field, so the pointer is checked before it is read.
        if (dialog->ChallengeField() != nullptr) {
            seen.challengeField = dialog->ChallengeField()->text();
        }
    }
    // Escape goes to the modal itself. Callers then expect status 1 and nothing printed.
    QTest::keyClick(modal, Qt::Key_Escape);
}

/** Types the pass phrase into the helper's field and presses Enter. */
void TypeAndEnter(QWidget* modal, const QString& text)
{
    // A message box casts to null here. On failure QVERIFY marks the test failed and returns from
    // this helper only; the caller's handler keeps running.
    auto* dialog = dynamic_cast<AskpassDialog*>(modal);
    QVERIFY(dialog != nullptr);
    // keyClicks sends one key event per character, so the field sees typing rather than a paste.
    QTest::keyClicks(dialog->SecretField(), text);
    // Return triggers the dialog's answer. If that opens a modal box, this call returns only after
    // the box is closed (see RunWithUser's timer).
    QTest::keyClick(dialog->SecretField(), Qt::Key_Return);
}

// Stands in for the seed book. The test sets the question it returns; it records the target it was
// asked about, counts Answered calls, and flags as a pass phrase only the text equal to
// refusedText.
class FakeBook final : public askpass::IAskpassBook {
public:
    // Returned by every QuestionFor call. With None, no book question is asked.
    askpass::BookQuestion question = askpass::BookQuestion::None;
    // LooksLikePassPhrase is true only on exact equality. Left empty, only empty typed text
    // matches.
    QString refusedText;
    // Increased by each Answered call, whatever the value of forced.
    int answered = 0;

    // Keeps the target for later checks and always names bob@elsewhere as the other host. The
    // tests then look for that name in the box text.
    askpass::BookQuestion QuestionFor(const askpass::AnswerTarget& target, QString& otherHost) override
    {
        lastTarget = target;
        otherHost = QStringLiteral("bob@elsewhere");
        return question;
    }
    // Returns a default-constructed verdict whatever the pass phrase.
    SeedBookVerdict JudgePassPhrase(const askpass::AnswerTarget& /*target*/,
                                    std::u16string_view /*passPhrase*/) override
    {
        return {};
    }
    // Counting is enough here: the tests check 1 after an answer and 0 after a refusal.
    void Answered(const askpass::AnswerTarget& /*target*/, bool /*forced*/) override { ++answered; }
    bool LooksLikePassPhrase(const QString& typed) override { return typed == refusedText; }
    // Always empty, so no warning comes from this fake.
    std::string TakeWarning() override { return {}; }

    // The target of the most recent QuestionFor call; value-initialised until then.
    askpass::AnswerTarget lastTarget{};
};

/** Writes an answer into the book in `folder` as an earlier run would have: `passPhrase` at `count` for `userHost`. */
void Remember(const std::string& folder, const char* seed, std::int32_t count, const QString& passPhrase,
              const char* userHost, SeedBookAnswerKind kind = SeedBookAnswerKind::Plain)
{
    // The salt comes from the book file already in the folder. The check made below is then
    // comparable with the one the helper computes from the same file.
    const SeedBookSalt salt = LoadSeedBookFile(folder).book.salt;
    // Method 1, the same value EntryOf looks up and the QuestionFor targets carry. The check is
    // computed from the UTF-16 pass phrase and the salt.
    const SeedBookChallenge challenge{1, seed, count, SeedBookCheck(passPhrase.toStdU16String(), salt)};
    // An empty result from RecordSeedBookFile is what this QVERIFY takes as success.
    QVERIFY(RecordSeedBookFile(folder, {challenge, kind, userHost, 1, true}, salt).empty());
}

/** The book's entry for otp-md5 and `seed`, as read back now. */
std::optional<SeedBookEntry> EntryOf(const std::string& folder, const char* seed)
{
    // Read from disk each time, so it sees what the helper wrote, including from a forked terminal
    // child.
    const SeedBookLoad load = LoadSeedBookFile(folder);
    // Find returns a pointer into load's book, which is destroyed on return. That is why the entry
    // is copied into the optional.
    const SeedBookEntry* entry = load.book.Find(1, seed);
    return entry != nullptr ? std::optional<SeedBookEntry>(*entry) : std::nullopt;
}

/**
 * Prompts that hold no challenge but, to a person, read as one: each must get the
 * calculator (on a terminal its challenge question), never the field whose text
 * goes to the server as typed. `shownPart` is how what shows nothing is shown.
 */
void DisguisedPromptRows()
{
    // Both the dialog test and the terminal test take these same rows.
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QString>("shownPart");
    // Each text is built from UTF-16 so format characters and code points outside the BMP are
    // exact. It is then turned into UTF-8 bytes, as ssh passes them, after ssh's "(alice@host) "
    // prefix.
    const auto row = [](const char* name, std::u16string_view text, const char* shownPart) {
        // The view's size counts UTF-16 units, so surrogate pairs such as the one for U+1BCA0 stay
        // whole.
        const QString wide = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
        // An empty shownPart is contained in any text, so rows that leave it empty check only that
        // the calculator appears.
        QTest::newRow(name) << (QByteArrayLiteral("(alice@host) ") + wide.toUtf8()) << QString::fromUtf8(shownPart);
    };
    // An invisible format character inside the method name must be shown in its escaped spelling.
    row("inhibitSymmetricSwapping", u"otp\u206A-md5 499 ke1234 ext, Response: ", "otp<U+206A>-md5");
    row("nonBreakingHyphen", u"otp\u2011md5 499 ke1234 ext, Response: ", "");
    row("cyrillicO", u"\u043Etp-md5 499 ke1234 ext, Response: ", "");
    row("fullwidthOtp", u"\uFF4F\uFF54\uFF50-md5 499 ke1234 ext, Response: ", "");
    // An escape byte inside "S/Key" must still give the calculator, and must be shown escaped.
    row("escapeInSKey", u"S\x1B/Key pass phrase: ", "S<U+001B>/Key");
    // Capitals from another script, with no "ext" or "Response", still read as a challenge to a
    // person.
    row("cyrillicCapitals", u"\u041E\u0422\u0420-MD5 499 ke1234", "");
    // The lookalike is followed by a newline and a password question on a second line.
    row("cyrillicSKey", u"\u0455/\u043A\u0435\u0443 99 ke1234\nPassword: ", "");
    row("emDash", u"otp\u2014md5 499 ke1234", "");
    // Plain ASCII in capitals is not taken as a challenge by the parser, yet it gets the
    // calculator and is shown unchanged.
    row("upperCaseAscii", u"OTP-MD5 499 ke1234", "OTP-MD5 499 ke1234");
    row("mongolianVariationSelector", u"otp\u180B-md5 499 ke1234", "otp<U+180B>-md5");
    row("mongolianVowelSeparator", u"otp\u180E-md5 499 ke1234", "otp<U+180E>-md5");
    row("wordJoiner", u"otp\u2060-md5 499 ke1234", "otp<U+2060>-md5");
    row("byteOrderMark", u"otp\uFEFF-md5 499 ke1234", "otp<U+FEFF>-md5");
    // A code point outside the BMP, written with \U, shown with five hex digits.
    row("shorthandFormatOverlap", u"otp\U0001BCA0-md5 499 ke1234", "otp<U+1BCA0>-md5");
    row("languageTag", u"otp\U000E0001-md5 499 ke1234", "otp<U+E0001>-md5");
    // A right-to-left override is shown as <U+202E>, so the text after it keeps its visual order.
    row("rightToLeftOverride", u"ot\u202Ep-md5 499 ke1234", "ot<U+202E>p-md5");
}
}  // namespace

// Each test function runs against its own configuration and state folders, set up in init, and
// leaves no book installed after it.
class TestAskpass : public QObject {
    Q_OBJECT

private:
    // XDG_CONFIG_HOME for the current test; WriteProfile puts quillet.conf under it. Replacing it
    // in init destroys the previous QTemporaryDir, which removes its folder.
    std::unique_ptr<QTemporaryDir> m_config;
    // XDG_STATE_HOME for the current test. unusableBookNeverCostsTheAnswer treats the "quillet"
    // path under it as where the book's folder goes.
    std::unique_ptr<QTemporaryDir> m_state;

    /** The book folder of this test, never the user's own. */
    [[nodiscard]] std::string BookFolder() const { return DefaultSeedBookFolder(); }

    // Overwrites quillet.conf under the Quillet folder of this test's configuration folder.
    void WriteProfile(const QByteArray& profile) const
    {
        // mkpath also succeeds when the folder already exists, so calling this twice in one test
        // is fine.
        QVERIFY(QDir().mkpath(m_config->path() + QStringLiteral("/Quillet")));
        QFile file(m_config->path() + QStringLiteral("/Quillet/quillet.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile closes when it leaves scope, so the whole file is on disk before the helper
        // runs.
        file.write(profile);
    }

private slots:
    // Runs before every test function and before each data row, so no book file or settings file
    // carries over from one row to the next.
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        m_state = std::make_unique<QTemporaryDir>();
        // Set before anything reads settings or the book folder, so the code under test reads only
        // this test's files.
        qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", m_state->path().toLocal8Bit());
        // Drops any book a previous test installed before anything can reach it.
        askpass::SetBook(nullptr);
    }
    // Books are local objects of the test functions. Clearing the pointer after each test leaves
    // the helper no pointer to a destroyed book.
    void cleanup() { askpass::SetBook(nullptr); }

    void hostilePrompts_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("userHost");
        QTest::addColumn<QStringList>("shownParts");   // each in what is shown
        QTest::addColumn<QStringList>("hiddenParts");  // none in what is shown

        // Markup in a real challenge: the dialog stays a challenge and shows the tags as text.
        QTest::newRow("markupShownAsText")
            << QByteArray("(alice@host) <b>Bold</b> otp-md5 99 TeSt <a href=\"x\">link</a>") << "challenge"
            << "alice@host" << QStringList{"<b>Bold</b>", "<a href"} << QStringList{};
        // Tags around the method name stop it reading as a challenge, so the calculator opens,
        // with the tags shown literally.
        QTest::newRow("markupAroundTheName")
            << QByteArray("(alice@host) <i>otp-md5</i> 99 TeSt Response:") << "calculator"
            << "alice@host" << QStringList{"<i>otp-md5</i>"} << QStringList{};
        // Two challenges in one prompt are refused with a box, before any field is offered.
        QTest::newRow("twoChallenges") << QByteArray("(alice@host) otp-md5 99 TeSt\notp-md5 12 TeSt\nResponse: ")
                                       << "box"
                                       << "" << QStringList{"more than one challenge"} << QStringList{};
        // Each control or format character must appear in its <U+XXXX> spelling; the raw
        // characters listed last must be absent.
        QTest::newRow("escapesAndBidi") << QByteArray(
            "(alice@host) otp-md5 99 TeSt \xE2\x80\xAE"
            "esnopseR\xE2\x80\xAC \x1B[2J\r\xE2\x80\x8B:")
                                        << "challenge"
                                        << "alice@host"
                                        << QStringList{"<U+202E>", "<U+202C>", "<U+001B>", "<U+000D>", "<U+200B>"}
                                        << QStringList{QString(QChar(0x202E)), QString(QChar(0x1B)),
                                                       QString(QChar(0x200B)), QStringLiteral("\r")};
        // A format character inside the user@host: the prefix is kept in the shown text in escaped
        // form. The empty userHost column skips the "For:" comparison.
        QTest::newRow("userHostEscaped") << QByteArray("(al\xE2\x80\xAEice@host) otp-md5 99 TeSt") << "challenge"
                                         << "" << QStringList{"(al<U+202E>ice@host)"} << QStringList{};
        // 29 bytes of challenge plus 2048 bytes of x is past the 2 KiB bound, so it is refused.
        QTest::newRow("overLong") << QByteArray("(alice@host) otp-md5 99 TeSt ") + QByteArray(2048, 'x') << "box"
                                  << "" << QStringList{"longer than 2 KiB"} << QStringList{};
        // One line of challenge plus twenty more makes 21 lines, one over the bound.
        QTest::newRow("overTwentyLines") << QByteArray("(alice@host) otp-md5 99 TeSt")
                + QByteArray("\nline").repeated(20)
                                         << "box"
                                         << "" << QStringList{"more than 20 lines"} << QStringList{};
        // One more than the largest 32-bit signed value is refused.
        QTest::newRow("countAboveTheLargest") << QByteArray("(alice@host) otp-md5 2147483648 TeSt") << "box"
                                              << "" << QStringList{"larger than 2147483647"} << QStringList{};
        // 24 digits whose value is far above the largest are refused with the same message.
        QTest::newRow("countFarAbove") << QByteArray("(alice@host) otp-md5 000099999999999999999999 TeSt") << "box"
                                       << "" << QStringList{"larger than 2147483647"} << QStringList{};
        // A CR before the LF is shown escaped, while the LF stays a line break.
        QTest::newRow("carriageReturnBeforeLineFeed")
            << QByteArray("(alice@host) otp-md5 99 TeSt\r\nResponse: ") << "challenge"
            << "alice@host" << QStringList{"TeSt<U+000D>\nResponse:"} << QStringList{QStringLiteral("\r")};
        // Pass-phrase wording without a challenge gives the calculator, never a field sent as
        // typed.
        QTest::newRow("lookalikePassPhrase") << QByteArray("(alice@host) S/Key pass phrase: ") << "calculator"
                                             << "alice@host" << QStringList{"S/Key pass phrase:"} << QStringList{};
        QTest::newRow("lookalikeHiddenByZeroWidth") << QByteArray("(alice@host) S\xE2\x80\x8B/Key: ") << "calculator"
                                                    << "alice@host" << QStringList{"S<U+200B>/Key:"} << QStringList{};
        // A bare "Response: " gives the calculator.
        QTest::newRow("bareResponse") << QByteArray("(alice@host) Response: ") << "calculator"
                                      << "alice@host" << QStringList{"Response:"} << QStringList{};
        // A negative count is not parsed as a challenge. Empty shownParts means only the kind and
        // plain text format are checked.
        QTest::newRow("badCountLookalike") << QByteArray("(alice@host) otp-md5 -1 TeSt") << "calculator"
                                           << "alice@host" << QStringList{} << QStringList{};
        // Only the first prefix is ssh's; a second one is part of the server's text.
        QTest::newRow("anotherUserHostIsTheServers")
            << QByteArray("(alice@host) (root@bank) otp-md5 99 TeSt Response: ") << "challenge"
            << "alice@host" << QStringList{"(root@bank) otp-md5"} << QStringList{};
        // A prefix that is not at the start names no host, and the "For:" row says so.
        QTest::newRow("userHostOnlyAtTheStart")
            << QByteArray("Hello (root@bank) otp-md5 99 TeSt") << "challenge"
            << "(ssh named no user@host)" << QStringList{"(root@bank)"} << QStringList{};
        // A colon in the user part is kept in userHost. An "S/Key Password:" line after a
        // challenge keeps the dialog a challenge dialog.
        QTest::newRow("openBsdStyle") << QByteArray("(alice:skey@host) otp-md5 99 TeSt\nS/Key Password:") << "challenge"
                                      << "alice:skey@host" << QStringList{"S/Key Password:"} << QStringList{};
    }

    void hostilePrompts()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, kind);
        QFETCH(QString, userHost);
        QFETCH(QStringList, shownParts);
        QFETCH(QStringList, hiddenParts);

        Seen seen;
        const Outcome outcome =
            RunWithUser(argument, PromptMode::Entry, [&seen](QWidget* modal) { SeeAndEscape(modal, seen); });
        // Escape and refusal both end with status 1 and nothing in the pipe.
        QCOMPARE(outcome.status, 1);
        QVERIFY(outcome.printed.isEmpty());
        QCOMPARE(seen.kind, kind);
        // Parts are searched in the box text for refusals, and otherwise in the prompt and
        // user@host joined, so a part may sit in either.
        const QString shown = kind == QLatin1String("box") ? seen.boxText : seen.promptShown + seen.userHost;
        if (kind != QLatin1String("box")) {
            QCOMPARE(seen.promptFormat, Qt::PlainText);
            // An empty userHost column skips this comparison.
            if (!userHost.isEmpty()) {
                QCOMPARE(seen.userHost, userHost);
            }
        }
        if (kind == QLatin1String("calculator")) {
            // The calculator never fills its challenge field from a prompt that only looks like
            // one.
            QVERIFY(seen.challengeField.isEmpty());
        }
        for (const QString& part : shownParts) {
            // The failure message names the missing part and the whole shown text.
            QVERIFY2(shown.contains(part), qPrintable(part + QStringLiteral(" not in: ") + shown));
        }
        for (const QString& part : hiddenParts) {
            QVERIFY2(!shown.contains(part), qPrintable(shown));
        }
    }

    // Same rows as the terminal test below, so both front ends meet the same disguises.
    void disguisedPromptGetsTheCalculator_data() { DisguisedPromptRows(); }

    void disguisedPromptGetsTheCalculator()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, shownPart);
        Seen seen;
        const Outcome outcome =
            RunWithUser(argument, PromptMode::Entry, [&seen](QWidget* modal) { SeeAndEscape(modal, seen); });
        QCOMPARE(seen.kind, QStringLiteral("calculator"));
        QCOMPARE(outcome.status, 1);
        QVERIFY(outcome.printed.isEmpty());
        // For rows whose shownPart is empty this always holds; only the kind and the outcome are
        // tested.
        QVERIFY2(seen.promptShown.contains(shownPart), qPrintable(seen.promptShown));
    }

    void disguisedPromptAsksForTheChallengeOnATerminal_data() { DisguisedPromptRows(); }

    void disguisedPromptAsksForTheChallengeOnATerminal()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, shownPart);
        // asked and typed pair up by position: once the terminal shows the first asked text, the
        // first typed line is sent with a newline.
        const TerminalRun run =
            RunOnTerminal(argument, PromptMode::Entry,
                          {"Challenge, as the server shows it", "Pass phrase for otp-md5 99 TeSt: "},
                          {"otp-md5 99 TeSt", "This is a test."});
        // "sent as typed" belongs to the plain question, which must never be offered for these
        // prompts.
        QVERIFY2(!run.shown.contains("sent as typed"), run.shown.constData());
        QCOMPARE(run.status, 0);
        // The RFC challenge typed at the question, then the pass phrase, must give exactly
        // kRfcAnswer.
        QCOMPARE(run.printed, kRfcAnswer);
        // Terminal output is bytes, so the expected part is compared as UTF-8.
        QVERIFY2(run.shown.contains(shownPart.toUtf8()), run.shown.constData());
    }

    // The bounds themselves are taken: 2 KiB counted in bytes as ssh passes them, 20 lines.
    void promptBounds_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<bool>("refused");
        // 29 bytes that count toward the 2 KiB bound in the rows below.
        const QByteArray challenge = "(alice@host) otp-md5 99 TeSt ";
        // One challenge line plus 19 "\nline" makes exactly 20 lines.
        const QByteArray lines = QByteArray("otp-md5 99 TeSt") + QByteArray("\nline").repeated(19);
        QTest::newRow("twentyLines") << lines << false;
        // A trailing CR LF does not make a 21st line.
        QTest::newRow("twentyLinesEndingInABreak") << lines + "\r\n" << false;
        QTest::newRow("twentyOneLines") << lines + "\nline" << true;
        // 29 bytes plus 2019 x's is exactly 2048 bytes, which is accepted.
        QTest::newRow("twoKiB") << challenge + QByteArray(2048 - challenge.size(), 'x') << false;
        // One byte more, 2049, is refused.
        QTest::newRow("twoKiBAndAByte") << challenge + QByteArray(2049 - challenge.size(), 'x') << true;
        // (2048 - 16) / 2 = 1016 copies of U+00E9, two bytes each in UTF-8, give 2032 bytes. With
        // the 16-byte "otp-md5 99 TeSt " that makes 2048 bytes, though only 1032 characters.
        const QByteArray twoByteCharacters = QString(QChar(0x00E9)).repeated((2048 - 16) / 2).toUtf8();
        QTest::newRow("twoKiBOfTwoByteCharacters") << "otp-md5 99 TeSt " + twoByteCharacters << false;
        // The single extra byte makes 2049, so the limit counts bytes and not characters.
        QTest::newRow("twoKiBOfTwoByteCharactersAndAByte") << "otp-md5 99 TeSt " + twoByteCharacters + "x" << true;
    }

    void promptBounds()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, refused);
        // The parser alone, with no dialog, gives the kind directly.
        const askpass::Prompt prompt = askpass::ReadPrompt(argument, PromptMode::Entry, askpass::HostPrefix::FromSsh);
        // Rows within the bounds must come out as a challenge, not merely as anything other than
        // refused.
        QCOMPARE(prompt.kind,
                 refused ? askpass::Prompt::Kind::Refused : askpass::Prompt::Kind::Challenge);
    }

    // The count the answer is computed for, not the digits as sent: 2 KiB of zeros can push it off screen.
    void answersShowTheCountComputed_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QString>("answers");
        // Thirteen digits with leading zeros are shown as the count 99.
        QTest::newRow("leadingZeros") << QByteArray("(alice@host) otp-md5 0000000000099 TeSt ext, Response: ")
                                      << "otp-md5 99 TeSt";
        QTest::newRow("largest") << QByteArray("otp-md5 2147483647 TeSt") << "otp-md5 2147483647 TeSt";
        // "otp-md5 " (8 bytes) plus 1000 zeros, 10 digits and " TeSt" (5 bytes) is 1023 bytes,
        // within the bound. It is shown as 2147483647.
        QTest::newRow("largestWithZeros") << QByteArray("otp-md5 ") + QByteArray(1000, '0') + "2147483647 TeSt"
                                          << "otp-md5 2147483647 TeSt";
    }

    void answersShowTheCountComputed()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, answers);
        QString shown;
        // The outcome is not checked; the handler only reads the Answers row, then cancels.
        RunWithUser(argument, PromptMode::Entry, [&shown](QWidget* modal) {
            shown = LabelTextAfter(modal, QStringLiteral("Answers:"));
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QCOMPARE(shown, answers);
    }

    void enterAnswersTheChallenge()
    {
        const Outcome outcome = RunWithUser(kRfcPrompt, PromptMode::Entry, [](QWidget* modal) {
            auto* dialog = dynamic_cast<AskpassDialog*>(modal);
            QVERIFY(dialog != nullptr);
            // The challenge dialog's title is the program name alone, unlike the plain dialog's.
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Quillet"));
            // Focus starts in the secret field, so typing needs no click first.
            QCOMPARE(QApplication::focusWidget(), dialog->SecretField());
            // The pass phrase is masked while typed.
            QCOMPARE(dialog->SecretField()->echoMode(), QLineEdit::Password);
            QCOMPARE(LabelTextAfter(dialog, QStringLiteral("Answers:")), QStringLiteral("otp-md5 99 TeSt"));
            TypeAndEnter(modal, kRfcPassPhrase);
        });
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.printed, kRfcAnswer);
    }

    void seedsOfEveryCaseAnswerTheirVectors_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QString>("passPhrase");
        QTest::addColumn<QByteArray>("answer");
        // Rows come from the shared vector table. Each row is named by its challenge, with
        // "Response: " on its own line.
        for (const quillet_test::RfcVector& v : quillet_test::LoadSeedCaseVectors()) {
            const QByteArray challenge =
                QByteArray::fromStdString(v.method + " " + std::to_string(v.count) + " " + v.seed);
            QTest::newRow(challenge.constData()) << "(alice@host) " + challenge + "\nResponse: "
                                                 << QString::fromStdString(v.passPhrase)
                                                 << QByteArray::fromStdString(v.words + "\n");
        }
    }

    void seedsOfEveryCaseAnswerTheirVectors()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, passPhrase);
        QFETCH(QByteArray, answer);
        // Written for every row; sha1FollowsTheWindowsSetting shows that otp-sha1 answers depend
        // on this setting.
        WriteProfile("[Settings]\nSha1RfcOrder=1\n");
        const Outcome outcome = RunWithUser(argument, PromptMode::Entry,
                                            [&passPhrase](QWidget* modal) { TypeAndEnter(modal, passPhrase); });
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.printed, answer);
    }

    void sha1FollowsTheWindowsSetting_data()
    {
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("rfcOrder") << QByteArray("[Settings]\nSha1RfcOrder=1\n")
                                  << QByteArray("GAFF WAIT SKID GIG SKY EYED\n");
        // An empty profile means no settings file at all, and an empty answer means only the
        // inequality below is checked.
        QTest::newRow("default") << QByteArray() << QByteArray();
    }

    void sha1FollowsTheWindowsSetting()
    {
        QFETCH(QByteArray, profile);
        QFETCH(QByteArray, answer);
        if (!profile.isEmpty()) {
            WriteProfile(profile);
        }
        const Outcome outcome = RunWithUser("(alice@host) otp-sha1 99 TeSt\nResponse: ", PromptMode::Entry,
                                            [](QWidget* modal) { TypeAndEnter(modal, kRfcPassPhrase); });
        QCOMPARE(outcome.status, 0);
        if (!answer.isEmpty()) {
            QCOMPARE(outcome.printed, answer);
        } else {
            // Only that the default order differs from the RFC order; no particular words are
            // required.
            QVERIFY(outcome.printed != QByteArray("GAFF WAIT SKID GIG SKY EYED\n"));
        }
    }

    void escapeAndCloseCancel_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<bool>("close");
        // Three dialog kinds, each cancelled by Escape and by closing the window: six rows.
        for (const bool close : {false, true}) {
            const char* how = close ? "close" : "escape";
            QTest::addRow("challenge %s", how) << kRfcPrompt << close;
            QTest::addRow("calculator %s", how) << QByteArray("(alice@host) Response: ") << close;
            // No prefix and a password question gives the plain dialog.
            QTest::addRow("plain %s", how) << QByteArray("Password: ") << close;
        }
    }

    void escapeAndCloseCancel()
    {
        QFETCH(QByteArray, argument);
        QFETCH(bool, close);
        const Outcome outcome = RunWithUser(argument, PromptMode::Entry, [close](QWidget* modal) {
            auto* dialog = dynamic_cast<AskpassDialog*>(modal);
            QVERIFY(dialog != nullptr);
            // A pass phrase already typed must still not be printed after cancelling.
            QTest::keyClicks(dialog->SecretField(), kRfcPassPhrase);
            if (close) {
                // close() is what the window's close button does.
                dialog->close();
            } else {
                QTest::keyClick(dialog->SecretField(), Qt::Key_Escape);
            }
        });
        QCOMPARE(outcome.status, 1);
        QVERIFY(outcome.printed.isEmpty());
    }

    void calculatorTakesTheTypedChallenge()
    {
        const Outcome outcome = RunWithUser("(alice@host) Response: ", PromptMode::Entry, [](QWidget* modal) {
            auto* dialog = dynamic_cast<AskpassDialog*>(modal);
            QVERIFY(dialog != nullptr);
            // In the calculator, focus starts in the challenge field, since the challenge is typed
            // before the pass phrase.
            QCOMPARE(QApplication::focusWidget(), dialog->ChallengeField());
            // As copied from the terminal, the server's words around it.
            QTest::keyClicks(dialog->ChallengeField(), QStringLiteral("Challenge: otp-md4 99 TeSt ext, Response:"));
            TypeAndEnter(modal, kRfcPassPhrase);
        });
        QCOMPARE(outcome.status, 0);
        QCOMPARE(outcome.printed, QByteArray("NOTE OUT IBIS SINK NAVE MODE\n"));
    }

    void plainPromptSendsTheTextAsTyped_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::newRow("keyPassphrase") << QByteArray("Enter passphrase for key '/home/alice/.ssh/id_ed25519': ")
                                       << QStringLiteral("  spaced  ünïcode ")
                                       << "Quillet: text for the server, sent as typed";
        // With ssh's prefix, the title names alice@host; without one, it says "the server".
        QTest::newRow("password") << QByteArray("(alice@host) Password: ") << QStringLiteral("hunter2")
                                  << "Quillet: text for alice@host, sent as typed";
        QTest::newRow("hostKey") << QByteArray("Are you sure you want to continue connecting (yes/no/[fingerprint])? ")
                                 << QStringLiteral("yes") << "Quillet: text for the server, sent as typed";
    }

    void plainPromptSendsTheTextAsTyped()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        const Outcome outcome = RunWithUser(argument, PromptMode::Entry, [&](QWidget* modal) {
            auto* dialog = dynamic_cast<AskpassDialog*>(modal);
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->windowTitle(), title);
            QCOMPARE(dialog->SecretField()->echoMode(), QLineEdit::Password);
            // Clicked near the toggle's left edge at half its height; the field must then show its
            // text.
            QTest::mouseClick(dialog->ShowToggle(), Qt::LeftButton, {}, QPoint(2, dialog->ShowToggle()->height() / 2));
            QCOMPARE(dialog->SecretField()->echoMode(), QLineEdit::Normal);
            // Pasted: the keyboard of the tests types ASCII only.
            dialog->SecretField()->insert(typed);
            QTest::keyClick(dialog->SecretField(), Qt::Key_Return);
        });
        QCOMPARE(outcome.status, 0);
        // Exactly the UTF-8 of what was inserted, plus one newline.
        QCOMPARE(outcome.printed, typed.toUtf8() + '\n');
    }

    void confirmAndNotice_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<int>("press");  // 0: Enter, 1: Yes, 2: Escape
        QTest::addColumn<int>("status");
        // In confirm mode, Enter gives no (status 1): the default is no.
        QTest::newRow("confirmEnterIsNo") << QByteArray("confirm") << 0 << 1;
        QTest::newRow("confirmEscapeIsNo") << QByteArray("confirm") << 2 << 1;
        QTest::newRow("confirmYes") << QByteArray("confirm") << 1 << 0;
        // Mode "none" is a notice whose OK gives status 0.
        QTest::newRow("noticeOk") << QByteArray("none") << 0 << 0;
    }

    void confirmAndNotice()
    {
        QFETCH(QByteArray, mode);
        QFETCH(int, press);
        QFETCH(int, status);
        QString text;
        // The text holds a challenge, yet in confirm and notice modes it is still only a message
        // box.
        const Outcome outcome =
            RunWithUser("Allow use of key /home/alice/.ssh/id_ed25519?\nKey fingerprint SHA256:x. otp-md5 99 TeSt",
                        askpass::ReadPromptMode(mode), [&](QWidget* modal) {
                            auto* box = qobject_cast<QMessageBox*>(modal);
                            QVERIFY(box != nullptr);
                            // No line edit in the box, so nothing can be typed and printed.
                            QVERIFY(box->findChild<QLineEdit*>() == nullptr);
                            text = box->text();
                            if (press == 1) {
                                // Yes is clicked directly, since Enter alone means no.
                                box->button(QMessageBox::Yes)->click();
                            } else {
                                QTest::keyClick(box, press == 0 ? Qt::Key_Return : Qt::Key_Escape);
                            }
                        });
        QCOMPARE(outcome.status, status);
        QVERIFY(outcome.printed.isEmpty());
        // The message box shows the prompt's text.
        QVERIFY(text.contains(QStringLiteral("Allow use of key")));
    }

    void everyControlIsNamed()
    {
        // The three dialog kinds: challenge, calculator and plain.
        for (const QByteArray& argument :
             {kRfcPrompt, QByteArray("(alice@host) Response: "), QByteArray("Password: ")}) {
            RunWithUser(argument, PromptMode::Entry, [](QWidget* modal) {
                for (QWidget* control : modal->findChildren<QWidget*>()) {
                    if (qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control)
                        || qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractButton*>(control)) {
                        // On failure the class name of the nameless control is printed.
                        QVERIFY2(!control->accessibleName().isEmpty(), control->metaObject()->className());
                    }
                }
                QTest::keyClick(modal, Qt::Key_Escape);
            });
        }
    }

    void bookQuestionDefaultAnswersNothing_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<bool>("answerAnyway");
        QTest::addColumn<QString>("named");
        // The expected part of the box text is the other host's name from FakeBook.
        QTest::newRow("anotherHostDefault")
            << int(askpass::BookQuestion::AnsweredForAnotherHost) << false << "bob@elsewhere";
        QTest::newRow("anotherHostAnyway")
            << int(askpass::BookQuestion::AnsweredForAnotherHost) << true << "bob@elsewhere";
        // A default of no for a prompt without ssh's prefix.
        QTest::newRow("noHostDefault") << int(askpass::BookQuestion::AnsweredWithoutHost) << false
                                       << "cannot tell whether it was for the same user@host";
        QTest::newRow("lowCountDefault") << int(askpass::BookQuestion::UnknownSeedLowCount) << false
                                         << "asks for count 99";
    }

    void bookQuestionDefaultAnswersNothing()
    {
        QFETCH(int, question);
        QFETCH(bool, answerAnyway);
        QFETCH(QString, named);
        FakeBook book;
        book.question = static_cast<askpass::BookQuestion>(question);
        askpass::SetBook(&book);
        QString asked;
        int dialogs = 0;
        const Outcome outcome = RunWithUser(kRfcPrompt, PromptMode::Entry, [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                asked = box->text();
                if (answerAnyway) {
                    // The first of the box's buttons is taken as the one that answers anyway.
                    box->buttons().first()->click();
                } else {
                    // Return presses the default button, which must answer nothing.
                    QTest::keyClick(box, Qt::Key_Return);
                }
                return;
            }
            // Counts pass-phrase dialogs; in the default rows the book's box comes first and ends
            // the run.
            ++dialogs;
            TypeAndEnter(modal, kRfcPassPhrase);
        });
        QVERIFY2(asked.contains(named), qPrintable(asked));
        // The book is asked with the target read from the prompt: alice@host, count 99, seed TeSt.
        QCOMPARE(book.lastTarget.userHost, QStringLiteral("alice@host"));
        QCOMPARE(book.lastTarget.count, 99);
        QCOMPARE(book.lastTarget.seed, QStringLiteral("TeSt"));
        if (answerAnyway) {
            QCOMPARE(outcome.status, 0);
            QCOMPARE(outcome.printed, kRfcAnswer);
            // Answered is reported once, after the answer is printed.
            QCOMPARE(book.answered, 1);
        } else {
            QCOMPARE(outcome.status, 1);
            QVERIFY(outcome.printed.isEmpty());
            QCOMPARE(dialogs, 0);  // the pass phrase was never asked for
            QCOMPARE(book.answered, 0);
        }
    }

    void dialogSpeaksTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("answerButton");
        // Each expected button text keeps its & mnemonic, placed as that language's translation
        // places it.
        QTest::newRow("de") << "de"
                            << "&Antworten";
        QTest::newRow("fr") << "fr"
                            << "&Répondre";
        QTest::newRow("es") << "es"
                            << "&Responder";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "&Responder";
        QTest::newRow("ja") << "ja"
                            << "応答(&A)";
    }

    void dialogSpeaksTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, answerButton);
        // The test fails here if no translation loaded, rather than comparing against English.
        QVERIFY(!platform::LoadTranslations(QLocale(language), QStringLiteral("quillet"),
                                            QStringLiteral(QUILLET_TRANSLATIONS_DIR))
                     .isEmpty());
        QString shown;
        // A pass-phrase lookalike opens the calculator, whose answer button is read.
        RunWithUser("(alice@host) S/Key pass phrase: ", PromptMode::Entry, [&shown](QWidget* modal) {
            shown = dynamic_cast<AskpassDialog*>(modal)->AnswerButton()->text();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // English is restored before the comparison, so a failed comparison cannot leave later
        // tests in German.
        platform::LoadTranslations(QLocale(QStringLiteral("en")), QStringLiteral("quillet"),
                                   QStringLiteral(QUILLET_TRANSLATIONS_DIR));
        QCOMPARE(shown, answerButton);
    }

    void bookQuestionSpeaksTheUsersLanguage()
    {
        QVERIFY(!platform::LoadTranslations(QLocale(QStringLiteral("de")), QStringLiteral("quillet"),
                                            QStringLiteral(QUILLET_TRANSLATIONS_DIR))
                     .isEmpty());
        FakeBook book;
        book.question = askpass::BookQuestion::AnsweredForAnotherHost;
        askpass::SetBook(&book);
        QString text;
        QStringList buttons;
        RunWithUser(kRfcPrompt, PromptMode::Entry, [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                text = box->text();
                for (QAbstractButton* button : box->buttons()) {
                    buttons << button->text();
                }
                // The default button is appended last: two buttons plus the default make three
                // entries.
                buttons << box->defaultButton()->text();
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        platform::LoadTranslations(QLocale(QStringLiteral("en")), QStringLiteral("quillet"),
                                   QStringLiteral(QUILLET_TRANSLATIONS_DIR));
        QVERIFY2(text.contains(QStringLiteral("zuletzt für bob@elsewhere beantwortet, nicht für alice@host")),
                 qPrintable(text));
        // The window's buttons, in the window's words; the default answers nothing.
        QCOMPARE(buttons.size(), 3);
        QVERIFY(buttons.contains(QStringLiteral("&Trotzdem antworten")));
        // The last entry, the default, is the button that answers nothing.
        QCOMPARE(buttons.last(), QStringLiteral("&Nicht antworten"));
    }

    void terminal_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QList<QByteArray>>("asked");
        QTest::addColumn<QList<QByteArray>>("typed");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("printed");
        QTest::addColumn<QList<QByteArray>>("shownParts");

        // The terminal turns each "\n" into "\r\n" on output, so the user@host line is matched
        // with its CR LF.
        QTest::newRow("challenge") << kRfcPrompt << QByteArray()
                                   << QList<QByteArray>{"Pass phrase for otp-md5 99 TeSt: "}
                                   << QList<QByteArray>{"This is a test."} << 0 << kRfcAnswer
                                   << QList<QByteArray>{"alice@host\r\n"};
        // A right-to-left override and a title-setting escape sequence ending in BEL must all be
        // shown escaped.
        QTest::newRow("escapes") << QByteArray("(alice@host) otp-md5 99 TeSt \xE2\x80\xAE\x1B]0;x\x07 Response: ")
                                 << QByteArray() << QList<QByteArray>{"Pass phrase for"}
                                 << QList<QByteArray>{"This is a test."} << 0 << kRfcAnswer
                                 << QList<QByteArray>{"<U+202E><U+001B>]0;x<U+0007>"};
        // Asked for the challenge, the user types it with " ext"; the md4 answer shows that the
        // typed challenge was used.
        QTest::newRow("lookalikeAsksForTheChallenge")
            << QByteArray("(alice@host) Response: ") << QByteArray()
            << QList<QByteArray>{"Challenge, as the server shows it", "Pass phrase for otp-md4 99 TeSt: "}
            << QList<QByteArray>{"otp-md4 99 TeSt ext", "This is a test."} << 0
            << QByteArray("NOTE OUT IBIS SINK NAVE MODE\n") << QList<QByteArray>{};
        // The pass-phrase question names the computed count 99, not the zeros as sent.
        QTest::newRow("countAsComputed")
            << QByteArray("(alice@host) otp-md5 0000000000099 TeSt") << QByteArray()
            << QList<QByteArray>{"Pass phrase for otp-md5 99 TeSt: "} << QList<QByteArray>{"This is a test."} << 0
            << kRfcAnswer << QList<QByteArray>{};
        // Empty asked and typed lists: the refusal comes before anything is asked, and its reason
        // is shown.
        QTest::newRow("countAboveTheLargestRefused")
            << QByteArray("otp-md5 2147483648 TeSt") << QByteArray() << QList<QByteArray>{} << QList<QByteArray>{}
            << 1 << QByteArray() << QList<QByteArray>{"larger than 2147483647"};
        // Two challenges on one line are refused on the terminal as well.
        QTest::newRow("twoChallengesRefused")
            << QByteArray("otp-md5 99 TeSt otp-md5 98 TeSt") << QByteArray() << QList<QByteArray>{}
            << QList<QByteArray>{} << 1 << QByteArray() << QList<QByteArray>{"more than one challenge"};
        // Spaces around the typed text reach the output unchanged.
        QTest::newRow("plainAsTyped") << QByteArray("(alice@host) Password: ") << QByteArray()
                                      << QList<QByteArray>{"Text for alice@host, sent as typed: "}
                                      << QList<QByteArray>{" typed as it stands "} << 0
                                      << QByteArray(" typed as it stands \n") << QList<QByteArray>{};
        // An empty typed line is Enter alone, which means no.
        QTest::newRow("confirmNoByDefault")
            << QByteArray("Allow use of key?") << QByteArray("confirm") << QList<QByteArray>{"(y/N, typing hidden)"}
            << QList<QByteArray>{""} << 1 << QByteArray() << QList<QByteArray>{"Allow use of key?"};
        // "y" gives status 0, and confirm prints nothing.
        QTest::newRow("confirmYes") << QByteArray("Allow use of key?") << QByteArray("confirm")
                                    << QList<QByteArray>{"(y/N, typing hidden)"} << QList<QByteArray>{"y"} << 0 << QByteArray()
                                    << QList<QByteArray>{};
    }

    void terminal()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, mode);
        QFETCH(QList<QByteArray>, asked);
        QFETCH(QList<QByteArray>, typed);
        QFETCH(int, status);
        QFETCH(QByteArray, printed);
        QFETCH(QList<QByteArray>, shownParts);
        // Each row names its mode as the helper's argument would, parsed by ReadPromptMode.
        const TerminalRun run = RunOnTerminal(argument, askpass::ReadPromptMode(mode), asked, typed);
        QCOMPARE(run.status, status);
        QCOMPARE(run.printed, printed);
        for (const QByteArray& part : shownParts) {
            // The failure message is everything the terminal showed.
            QVERIFY2(run.shown.contains(part), run.shown.constData());
        }
        // Nothing of the server's can move the cursor, retitle the terminal or reorder the text.
        QVERIFY(!run.shown.contains('\x1B') && !run.shown.contains('\x07') && !run.shown.contains("\xE2\x80\xAE"));
        // The pass phrase was typed with echo off.
        QVERIFY(!run.shown.contains("This is a test."));
    }

    void plainTextMatchingThePassPhraseIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        // The same pass phrase that Remember recorded: it is refused as plain text.
        QTest::newRow("thePassPhrase") << kRfcPassPhrase << true;
        QTest::newRow("anotherText") << QStringLiteral("hunter2") << false;
    }

    void plainTextMatchingThePassPhraseIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        // Recorded at 99 for seed "test", with kRfcPassPhrase's check, so the book can recognise
        // the pass phrase.
        Remember(BookFolder(), "test", 99, kRfcPassPhrase, "alice@host");
        // true turns remembering on, as ReadRememberSeeds would with no settings file.
        askpass::SeedBookAskpass book(BookFolder(), true);
        askpass::SetBook(&book);
        QString warned;
        int dialogs = 0;
        // This prompt is handled as plain text: in the accepted row the typed text is printed as
        // it is.
        const Outcome outcome = RunWithUser("S/Kee password: ", PromptMode::Entry, [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                warned = box->text();
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            ++dialogs;
            // For the refused text, this returns only after the warning box has been handed to
            // this handler and closed, so the checks below see the dialog after the warning.
            TypeAndEnter(modal, typed);
            if (!refused) {
                return;
            }
            // Back in the dialog, which is still open, and empty: the user gives up.
            QVERIFY(modal->isVisible());
            // The refused text was cleared rather than left in the field.
            QVERIFY(dynamic_cast<AskpassDialog*>(modal)->SecretField()->text().isEmpty());
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        // One dialog: after the warning the same dialog stays open rather than a new one.
        QCOMPARE(dialogs, 1);
        if (refused) {
            QVERIFY2(warned.contains(QStringLiteral("one-time-password pass phrase")), qPrintable(warned));
            QCOMPARE(outcome.status, 1);
            QVERIFY(outcome.printed.isEmpty());
        } else {
            QVERIFY(warned.isEmpty());
            QCOMPARE(outcome.status, 0);
            QCOMPARE(outcome.printed, typed.toUtf8() + '\n');
        }

        // The same on the terminal.
        const TerminalRun run = RunOnTerminal("S/Kee password: ", PromptMode::Entry, {"sent as typed: "}, {typed.toUtf8()});
        // The terminal run, with the book still installed in this process before the fork, refuses
        // the same text.
        QCOMPARE(run.status, refused ? 1 : 0);
        QCOMPARE(run.printed, refused ? QByteArray() : typed.toUtf8() + '\n');
        // The terminal says that nothing was sent only when the text was refused.
        QCOMPARE(run.shown.contains("it was not sent"), refused);
    }

    // The real book, in this test's own folder: what an earlier answer left decides what is asked.
    void realBookAsks_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QString>("before");  // the user@host of an earlier answer at count 100; empty: none
        QTest::addColumn<QString>("beforePassPhrase");
        QTest::addColumn<QString>("asked");  // the question expected; empty: none
        QTest::addColumn<bool>("answerAnyway");
        QTest::addColumn<QByteArray>("printed");

        // An earlier answer for the same host with the same pass phrase asks nothing.
        QTest::newRow("sameHostPassesSilently")
            << kRfcPrompt << "alice@host" << kRfcPassPhrase << QString() << false << kRfcAnswer;
        QTest::newRow("anotherHostDefault")
            << kRfcPrompt << "bob@elsewhere" << kRfcPassPhrase << "last answered for bob@elsewhere, not for alice@host"
            << false << QByteArray();
        QTest::newRow("anotherHostAnyway")
            << kRfcPrompt << "bob@elsewhere" << kRfcPassPhrase << "last answered for bob@elsewhere, not for alice@host"
            << true << kRfcAnswer;
        // Without ssh's prefix the host is unknown, so the book asks.
        QTest::newRow("noPrefixDefault") << QByteArray("otp-md5 99 TeSt ext, Response: ") << "alice@host"
                                         << kRfcPassPhrase << "cannot tell whether" << false << QByteArray();
        // An empty book and count 9 give the low-count question.
        QTest::newRow("unknownSeedLowCountDefault")
            << QByteArray("(alice@host) otp-md5 9 TeSt ext, Response: ") << QString() << QString()
            << "has not answered this seed before, and the server asks for count 9" << false << QByteArray();
        // An empty book and count 99, above the low counts, passes without a question.
        QTest::newRow("unknownSeedHighCountPasses")
            << kRfcPrompt << QString() << QString() << QString() << false << kRfcAnswer;
        // The earlier answers were checked with another pass phrase, so typing kRfcPassPhrase
        // fails the check.
        QTest::newRow("failedCheckDefault")
            << kRfcPrompt << "alice@host" << QStringLiteral("another pass phrase")
            << "This is not the pass phrase you used for this seed before." << false << QByteArray();
        QTest::newRow("failedCheckAnyway")
            << kRfcPrompt << "alice@host" << QStringLiteral("another pass phrase")
            << "This is not the pass phrase you used for this seed before." << true << kRfcAnswer;
    }

    void realBookAsks()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, before);
        QFETCH(QString, beforePassPhrase);
        QFETCH(QString, asked);
        QFETCH(bool, answerAnyway);
        QFETCH(QByteArray, printed);
        if (!before.isEmpty()) {
            // Twice, the second lower: the check is confirmed, so a failed one asks.
            Remember(BookFolder(), "test", 101, beforePassPhrase, qPrintable(before));
            // After 101 and then 100, the entry's last count is 100, above the 99 that is asked.
            Remember(BookFolder(), "test", 100, beforePassPhrase, qPrintable(before));
        }
        // The real book, remembering on, reading this test's folder.
        askpass::SeedBookAskpass book(BookFolder(), true);
        askpass::SetBook(&book);
        QStringList questions;
        const Outcome outcome = RunWithUser(argument, PromptMode::Entry, [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                if (answerAnyway) {
                    for (QAbstractButton* button : box->buttons()) {
                        // Clicks each button with AcceptRole, which here goes on and answers.
                        if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                            button->click();
                        }
                    }
                } else {
                    QTest::keyClick(box, Qt::Key_Return);  // the default
                }
                return;
            }
            TypeAndEnter(modal, kRfcPassPhrase);
            // Told no after the pass phrase: the dialog stays, empty, for it typed again; the user gives up.
            if (modal->isVisible()) {
                // The refused pass phrase was cleared from the field.
                QVERIFY(dynamic_cast<AskpassDialog*>(modal)->SecretField()->text().isEmpty());
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        // At most one question is asked per run.
        QCOMPARE(questions.size(), asked.isEmpty() ? 0 : 1);
        if (!asked.isEmpty()) {
            QVERIFY2(questions.first().contains(asked), qPrintable(questions.first()));
        }
        QCOMPARE(outcome.printed, printed);
        // A run that printed gives 0; one that did not gives 1.
        QCOMPARE(outcome.status, printed.isEmpty() ? 1 : 0);
        const std::optional<SeedBookEntry> entry = EntryOf(BookFolder(), "test");
        if (printed.isEmpty()) {
            // Nothing answered, nothing written.
            QCOMPARE(entry.has_value(), !before.isEmpty());
            if (entry) {
                // The earlier last count, 100, is unchanged.
                QCOMPARE(entry->last, 100);
            }
        } else {
            // Recorded after the answer, with where it went.
            QVERIFY(entry.has_value());
            // Answering at 99 lowers the last count to 99.
            QCOMPARE(entry->last, 99);
            QCOMPARE(QString::fromStdString(entry->userHost), QStringLiteral("alice@host"));
            // A confirmed check stays, even past the question: going on never teaches the book a typo.
            const QString checked = beforePassPhrase.isEmpty() ? kRfcPassPhrase : beforePassPhrase;
            // In failedCheckAnyway this is the check of "another pass phrase", even though
            // kRfcPassPhrase was typed.
            QCOMPARE(entry->check, SeedBookCheck(checked.toStdU16String(), LoadSeedBookFile(BookFolder()).book.salt));
        }
        // Neither the pass phrase nor the answer is ever written.
        QFile written(QString::fromStdString(SeedBookPath(BookFolder())));
        // A book file that cannot be opened passes too; "BAIL" is the first word of kRfcAnswer.
        QVERIFY(!written.open(QIODevice::ReadOnly) || !written.readAll().contains("BAIL"));
    }

    // Remembering is what a user gets without ever opening the window's Options.
    void rememberSeedsIsOnUnlessTurnedOff_data()
    {
        QTest::addColumn<QByteArray>("conf");  // empty: no file at all
        QTest::addColumn<bool>("remember");
        // No settings file at all: remembering is on.
        QTest::newRow("noSettingsFile") << QByteArray() << true;
        QTest::newRow("otherSettingsOnly") << QByteArray("[Settings]\nSha1RfcOrder=1\n") << true;
        QTest::newRow("on") << QByteArray("[Settings]\nRememberSeeds=1\n") << true;
        QTest::newRow("off") << QByteArray("[Settings]\nRememberSeeds=0\n") << false;
        // A value that is not a number is read as on, not off.
        QTest::newRow("unreadableValue") << QByteArray("[Settings]\nRememberSeeds=maybe\n") << true;
    }

    void rememberSeedsIsOnUnlessTurnedOff()
    {
        QFETCH(QByteArray, conf);
        QFETCH(bool, remember);
        // An empty conf column writes no file.
        if (!conf.isEmpty()) {
            QDir().mkpath(m_config->path() + QStringLiteral("/Quillet"));
            QFile file(m_config->path() + QStringLiteral("/Quillet/quillet.conf"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(conf);
        }
        QCOMPARE(askpass::ReadRememberSeeds(), remember);
    }

    // A fake server asks a seed it has never been answered for at a low count; 10 is low.
    void unknownSeedQuestionUpToCountTen_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("asks");
        // Counts 0 and 10 ask; 11 is the first that does not.
        QTest::newRow("0") << 0 << true;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("11") << 11 << false;
    }

    void unknownSeedQuestionUpToCountTen()
    {
        QFETCH(int, count);
        QFETCH(bool, asks);
        // A fresh state folder, so the book knows no seed.
        askpass::SeedBookAskpass book(BookFolder(), true);
        QString otherHost;
        const askpass::BookQuestion question =
            book.QuestionFor({QStringLiteral("alice@host"), 1, count, QStringLiteral("TeSt")}, otherHost);
        QCOMPARE(question, asks ? askpass::BookQuestion::UnknownSeedLowCount : askpass::BookQuestion::None);
    }

    // The calculator's dialog (a prompt that only looks like one) asks what the challenge dialog asks.
    void calculatorAsksTheBooksQuestions_data()
    {
        QTest::addColumn<QString>("before");  // the user@host of an earlier answer at count 100; empty: none
        QTest::addColumn<QString>("typedChallenge");
        QTest::addColumn<QString>("asked");
        QTest::newRow("anotherHost") << "bob@elsewhere" << "otp-md5 99 TeSt"
                                     << "last answered for bob@elsewhere, not for alice@host";
        QTest::newRow("unknownSeedLowCount") << QString() << "otp-md5 9 TeSt"
                                             << "has not answered this seed before, and the server asks for count 9";
    }

    void calculatorAsksTheBooksQuestions()
    {
        QFETCH(QString, before);
        QFETCH(QString, typedChallenge);
        QFETCH(QString, asked);
        if (!before.isEmpty()) {
            // A single answer for bob@elsewhere at 100, enough for the another-host question.
            Remember(BookFolder(), "test", 100, kRfcPassPhrase, qPrintable(before));
        }
        askpass::SeedBookAskpass book(BookFolder(), true);
        askpass::SetBook(&book);
        QStringList questions;
        int dialogs = 0;
        const Outcome outcome = RunWithUser("(alice@host) Response: ", PromptMode::Entry, [&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                QTest::keyClick(box, Qt::Key_Return);  // the default answers nothing
                return;
            }
            auto* dialog = dynamic_cast<AskpassDialog*>(modal);
            // Every dialog in this test must be the calculator.
            QVERIFY(dialog != nullptr && dialog->ChallengeField() != nullptr);
            // After the box closes, the dialog becomes the active modal again and differs from the
            // box last seen, so the handler is given it a second time.
            if (++dialogs > 1) {
                // Back in the dialog after the question: the user gives up.
                QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            // Typing the challenge makes the calculator ask the book what the challenge dialog
            // would ask.
            QTest::keyClicks(dialog->ChallengeField(), typedChallenge);
            TypeAndEnter(modal, kRfcPassPhrase);
        });
        // Exactly one question, answered with the default; the user then cancels.
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.first().contains(asked), qPrintable(questions.first()));
        QCOMPARE(outcome.status, 1);
        QVERIFY(outcome.printed.isEmpty());
    }

    // The helper's questions come just before the pass phrase, so what is typed at
    // them may be the pass phrase: it is never shown, and only "y" or "yes" goes on.
    void terminalQuestionTakesItsAnswerHidden_data()
    {
        QTest::addColumn<QByteArray>("typedAhead");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("yes");
        // The pass phrase typed at the question gives no and is never echoed.
        QTest::newRow("passPhraseTypedAtTheQuestion") << QByteArray() << QByteArray("This is a test.") << false;
        // Only "y" or "yes" goes on; a word that merely starts with y does not.
        QTest::newRow("aWordStartingWithY") << QByteArray() << QByteArray("yesterday") << false;
        // Enter alone gives no.
        QTest::newRow("enterAlone") << QByteArray() << QByteArray() << false;
        QTest::newRow("y") << QByteArray() << QByteArray("y") << true;
        QTest::newRow("yes") << QByteArray() << QByteArray("yes") << true;
        // "yes" waiting at the terminal before the question is asked is not taken as its answer;
        // the Enter typed at the question gives no.
        QTest::newRow("yesTypedBeforeTheQuestion") << QByteArray("yes\n") << QByteArray() << false;
    }

    void terminalQuestionTakesItsAnswerHidden()
    {
        QFETCH(QByteArray, typedAhead);
        QFETCH(QByteArray, answer);
        QFETCH(bool, yes);
        // An earlier answer for bob@elsewhere makes the book ask before the pass phrase.
        Remember(BookFolder(), "test", 100, kRfcPassPhrase, "bob@elsewhere");
        askpass::SeedBookAskpass book(BookFolder(), true);
        askpass::SetBook(&book);
        // On no, "Pass phrase for" never appears, so the second typed line is never sent.
        const TerminalRun run =
            RunOnTerminal(kRfcPrompt, PromptMode::Entry, {"Answer anyway? (y/N, typing hidden) ", "Pass phrase for"},
                          {answer, kRfcPassPhrase.toUtf8()}, typedAhead);
        QCOMPARE(run.status, yes ? 0 : 1);
        QCOMPARE(run.printed, yes ? kRfcAnswer : QByteArray());
        // Only the result, "yes" or "no: nothing was sent", is echoed on its own line, never what
        // was typed.
        QVERIFY2(run.shown.contains(yes ? "\r\nyes\r\n" : "\r\nno: nothing was sent\r\n"), run.shown.constData());
        QVERIFY2(!run.shown.contains("This is a test.") && !run.shown.contains("yesterday"), run.shown.constData());
    }

    // Not shown to come from ssh 8.5 or later, "(user@host) " is the server's text, and the host is unknown.
    void unprovenHostIsUnknown_data()
    {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QString>("shownPart");
        QTest::addColumn<bool>("bookKnowsTheSeed");
        const QByteArray forged = "(alice@A) otp-md5 97 ke1234 ext, Response: ";
        // The forged prefix stays part of the shown prompt text.
        QTest::newRow("forThePrompt") << forged << "(alice@A) otp-md5 97 ke1234 ext, Response:" << false;
        // An escape, a cursor-up sequence and a CR between two prefixes are all shown escaped, so
        // the second cannot cover the first.
        QTest::newRow("escapesKept") << QByteArray("(alice@A) \x1B[1A\r(bob@B) otp-md5 97 ke1234 Response: ")
                                     << "(alice@A) <U+001B>[1A<U+000D>(bob@B) otp-md5 97 ke1234" << false;
        QTest::newRow("bookAsks") << forged << QString() << true;
    }

    void unprovenHostIsUnknown()
    {
        QFETCH(QByteArray, argument);
        QFETCH(QString, shownPart);
        QFETCH(bool, bookKnowsTheSeed);
        std::optional<askpass::SeedBookAskpass> book;
        if (bookKnowsTheSeed) {
            // Recorded at 98 for alice@A, above the 97 that the forged prompt asks for.
            Remember(BookFolder(), "ke1234", 98, kRfcPassPhrase, "alice@A");
            book.emplace(BookFolder(), true);
            // The optional outlives the run, so the pointer stays valid until cleanup clears it.
            askpass::SetBook(&*book);
        }
        Seen seen;
        const Outcome outcome = RunWithUser(
            argument, PromptMode::Entry, [&seen](QWidget* modal) { SeeAndEscape(modal, seen); },
            askpass::HostPrefix::Unproven);
        QCOMPARE(outcome.status, 1);
        QVERIFY(outcome.printed.isEmpty());
        if (bookKnowsTheSeed) {
            // Answered for alice@A before, but nothing names this answer's host: asked, never answered silently.
            QCOMPARE(seen.kind, QStringLiteral("box"));
            QVERIFY2(seen.boxText.contains(QStringLiteral("cannot tell whether it was for the same user@host")),
                     qPrintable(seen.boxText));
            // The refused run leaves the entry's host as it was.
            QCOMPARE(EntryOf(BookFolder(), "ke1234")->userHost, std::string("alice@A"));
            return;
        }
        QCOMPARE(seen.kind, QStringLiteral("challenge"));
        // With an unproven prefix the "For:" row says that the host is unknown.
        QCOMPARE(seen.userHost, QStringLiteral("Unknown host (only OpenSSH 8.5 or later names it)"));
        QVERIFY2(seen.promptShown.contains(shownPart), qPrintable(seen.promptShown));
    }

    void rememberSeedsOffAsksNothing()
    {
        QDir().mkpath(m_config->path() + QStringLiteral("/Quillet"));
        QFile conf(m_config->path() + QStringLiteral("/Quillet/quillet.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Settings]\nRememberSeeds=0\n");
        conf.close();
        // With the file saying 0, the setting reads as off.
        QVERIFY(!askpass::ReadRememberSeeds());
        Remember(BookFolder(), "test", 100, kRfcPassPhrase, "bob@elsewhere");
        // The book is given the setting as read, which is off.
        askpass::SeedBookAskpass book(BookFolder(), askpass::ReadRememberSeeds());
        askpass::SetBook(&book);
        int boxes = 0;
        const Outcome outcome = RunWithUser(kRfcPrompt, PromptMode::Entry, [&](QWidget* modal) {
            if (qobject_cast<QMessageBox*>(modal) != nullptr) {
                ++boxes;
                QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            TypeAndEnter(modal, kRfcPassPhrase);
        });
        // An earlier answer for another host asks nothing when remembering is off.
        QCOMPARE(boxes, 0);
        QCOMPARE(outcome.printed, kRfcAnswer);
        // The entry still names bob@elsewhere, so the answer for alice@host was not recorded.
        QCOMPARE(EntryOf(BookFolder(), "test")->userHost, std::string("bob@elsewhere"));  // not written
    }

    void unusableBookNeverCostsTheAnswer()
    {
        // The book's folder is a file.
        QFile blocker(m_state->path() + QStringLiteral("/quillet"));
        // A plain file where the book's folder should be, so the book cannot be created.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        askpass::SeedBookAskpass book(BookFolder(), true);
        askpass::SetBook(&book);
        const Outcome outcome =
            RunWithUser(kRfcPrompt, PromptMode::Entry, [](QWidget* modal) { TypeAndEnter(modal, kRfcPassPhrase); });
        QCOMPARE(outcome.status, 0);
        // The answer is printed even though the book cannot be used.
        QCOMPARE(outcome.printed, kRfcAnswer);
        // The failure leaves a warning, and the second call shows it is given only once.
        QVERIFY(!book.TakeWarning().empty());
        QVERIFY(book.TakeWarning().empty());  // one warning
    }

    void terminalAsksTheBooksQuestions_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("beforePassPhrase");
        QTest::addColumn<QList<QByteArray>>("asked");
        QTest::addColumn<QList<QByteArray>>("typed");
        QTest::addColumn<QByteArray>("printed");
        QTest::addColumn<QByteArray>("shown");

        // Another host: the question comes before the pass phrase, and Enter alone gives no.
        QTest::newRow("anotherHostNoByDefault")
            << "bob@elsewhere" << kRfcPassPhrase << QList<QByteArray>{"Answer anyway? (y/N, typing hidden)"} << QList<QByteArray>{""}
            << QByteArray() << QByteArray("last answered for bob@elsewhere, not for alice@host");
        // A failed check: the pass phrase is asked first, then the question.
        QTest::newRow("failedCheckNoByDefault")
            << "alice@host" << QStringLiteral("another pass phrase")
            << QList<QByteArray>{"Pass phrase for", "Answer anyway? (y/N, typing hidden)"} << QList<QByteArray>{"This is a test.", ""}
            << QByteArray() << QByteArray("This is not the pass phrase you used for this seed before.");
        // "y" at the question after a failed check prints the answer.
        QTest::newRow("failedCheckYes") << "alice@host" << QStringLiteral("another pass phrase")
                                        << QList<QByteArray>{"Pass phrase for", "Answer anyway? (y/N, typing hidden)"}
                                        << QList<QByteArray>{"This is a test.", "y"} << kRfcAnswer
                                        << QByteArray("This is not the pass phrase");
        // An empty shown part is in any output; the check below then requires that no question
        // appeared.
        QTest::newRow("sameHostSilent") << "alice@host" << kRfcPassPhrase << QList<QByteArray>{"Pass phrase for"}
                                        << QList<QByteArray>{"This is a test."} << kRfcAnswer << QByteArray();
    }

    void terminalAsksTheBooksQuestions()
    {
        QFETCH(QString, before);
        QFETCH(QString, beforePassPhrase);
        QFETCH(QList<QByteArray>, asked);
        QFETCH(QList<QByteArray>, typed);
        QFETCH(QByteArray, printed);
        QFETCH(QByteArray, shown);
        // 101 and then 100, as in realBookAsks, so the check counts as confirmed.
        Remember(BookFolder(), "test", 101, beforePassPhrase, qPrintable(before));
        Remember(BookFolder(), "test", 100, beforePassPhrase, qPrintable(before));
        askpass::SeedBookAskpass book(BookFolder(), true);
        askpass::SetBook(&book);
        // The book is installed in this process before the fork, so the child inherits it and
        // writes the entry.
        const TerminalRun run = RunOnTerminal(kRfcPrompt, PromptMode::Entry, asked, typed);
        QCOMPARE(run.printed, printed);
        QCOMPARE(run.status, printed.isEmpty() ? 1 : 0);
        QVERIFY2(run.shown.contains(shown), run.shown.constData());
        // "Answer anyway?" appears exactly in the rows that expect a question.
        QCOMPARE(run.shown.contains("Answer anyway?"), !shown.isEmpty());
        // Recorded by the child only when answered, with where the answer went.
        const std::optional<SeedBookEntry> entry = EntryOf(BookFolder(), "test");
        // Answered: last is lowered to 99. Not answered: it stays 100.
        QCOMPARE(entry->last, printed.isEmpty() ? 100 : 99);
        // The host is changed to alice@host only when the answer was sent.
        QCOMPARE(QString::fromStdString(entry->userHost), printed.isEmpty() ? before : QStringLiteral("alice@host"));
    }
};

// Runs each private slot as a test, with its data function, between init and cleanup.
QTEST_MAIN(TestAskpass)
#include "tst_askpass.moc"
