#include "app/pendra_view.h"

#include "app/book_warning.h"
#include "app/res/resource.h"
#include "app/seed_export_dlg.h"
#include "app/seed_import_dlg.h"
#include "core/challenge.h"
#include "core/messages.h"
#include "core/otp.h"
#include "book/seed_book.h"
#include "book/seed_book_file.h"
#include "book/seed_book_messages.h"
#include "core/wipe.h"
#include "platform/application.h"
#include "platform/chain_progress.h"
#include "platform/dialog.h"
#include "platform/frame_wnd.h"
#include "platform/secret_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <chrono>
#include <ctime>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kLastMethod = QStringLiteral("LastMethod");
const QString kLastChallenge = QStringLiteral("LastChallenge");
const QString kSha1RfcOrder = QStringLiteral("Sha1RfcOrder");
const QString kRememberSeeds = QStringLiteral("RememberSeeds");

// Shown in the language loaded; the notation [iter] <space> [seed] is what a server prints, in any language.
//: Keep "[iter] <space> [seed]" as it is: it shows what to type.
constexpr const char* kBadChallenge =
    QT_TRANSLATE_NOOP("CPendraView", "Challenge must be in the format of [iter] <space> [seed]!");
constexpr const char* kUnknownMethod = QT_TRANSLATE_NOOP("CPendraView", "Unknown OTP generation method!");
// Spelled out above for the translation tools; the web app shows the core's, so both must agree.
static_assert(std::string_view(kBadChallenge) == kOtpBadChallengeMessage);
static_assert(std::string_view(kUnknownMethod) == kOtpUnknownMethodMessage);

// The seed book's texts, the core's own, spelled out for the translation tools as above.
constexpr const char* kCheckFailed =
    QT_TRANSLATE_NOOP("CPendraView", "This is not the pass phrase you used for this seed before.");
//: %1 the count the server asks for, %2 the lowest count answered before, %3 the logins given away (more than 10).
constexpr const char* kSkipped = QT_TRANSLATE_NOOP(
    "CPendraView",
    "The server asks for count %1, but count %2 was already answered for this seed. This answer would give away "
    "%3 logins: whoever sees it can compute the answers for every count above it. A fake server asks for a low "
    "count to collect many logins at once.");
//: %1 the logins left (0 to 10). Keep "quillet-cli --init" as it is: it is a command.
constexpr const char* kLowCount = QT_TRANSLATE_NOOP(
    "CPendraView", "Logins left on this seed after this one: %1. \"quillet-cli --init\" re-initialises it.");
//: %1 the count the server asks for, %2 the lowest count answered before.
constexpr const char* kAboveLast = QT_TRANSLATE_NOOP(
    "CPendraView",
    "Count %1 is above the lowest count answered for this seed (%2). If the server was reset with the same seed "
    "and pass phrase, answers already sent are valid again.");
//: Keep "quillet-cli --init" as it is: it is a command.
constexpr const char* kGivenAway = QT_TRANSLATE_NOOP(
    "CPendraView",
    "An answer on this seed was given past the skipped-counts warning, so the answers above it were given away. "
    "\"quillet-cli --init\" re-initialises the seed.");
//: %1 the lowest count, which an import brought.
constexpr const char* kImportedCount = QT_TRANSLATE_NOOP(
    "CPendraView",
    "The lowest count answered for this seed, %1, came from an imported seed book, not from an answer on this "
    "device. Import only seed books you exported yourself.");
constexpr const char* kLongSeed =
    QT_TRANSLATE_NOOP("CPendraView", "This seed is longer than 16 characters, so the seed book does not keep it.");
static_assert(std::string_view(kCheckFailed) == kSeedBookCheckFailedMessage);
static_assert(std::string_view(kSkipped) == kSeedBookSkippedMessage);
static_assert(std::string_view(kLowCount) == kSeedBookLowCountMessage);
static_assert(std::string_view(kAboveLast) == kSeedBookAboveLastMessage);
static_assert(std::string_view(kGivenAway) == kSeedBookGivenAwayMessage);

// The window's own: the question's buttons, and "Forget all seeds".
constexpr const char* kAnswerAnyway = QT_TRANSLATE_NOOP("CPendraView", "&Answer anyway");
constexpr const char* kDoNotAnswer = QT_TRANSLATE_NOOP("CPendraView", "&Don't answer");
constexpr const char* kForgetQuestion = QT_TRANSLATE_NOOP(
    "CPendraView", "Forget every seed Quillet remembers? The next answer on each seed is not checked.");
constexpr const char* kForget = QT_TRANSLATE_NOOP("CPendraView", "&Forget");
constexpr const char* kKeep = QT_TRANSLATE_NOOP("CPendraView", "&Keep them");

QString Tr(const char* text)
{
    return QCoreApplication::translate("CPendraView", text);
}

using platform::WipeIfSole;

std::u16string ToWide(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

/** The questions of a verdict, translated and filled in: the check first, then the skipped counts. */
QString BookQuestion(const SeedBookVerdict& verdict)
{
    QStringList questions;
    if (verdict.checkFailed) {
        questions << Tr(kCheckFailed);
    }
    if (verdict.askSkipped) {
        questions << Tr(kSkipped).arg(verdict.count).arg(verdict.last).arg(verdict.skipped);
    }
    return questions.join(QStringLiteral("\n\n"));
}

/**
 * The notes that come with an answer, then the one storage warning. An answer
 * given past the skipped-counts question is itself the one that gives the
 * counts above it away, so it is noted as the answers after it will be.
 */
QString BookNote(const SeedBookVerdict& verdict, bool forced, const std::string& warning)
{
    QStringList notes;
    if (verdict.givenAway || (forced && verdict.askSkipped)) {
        notes << Tr(kGivenAway);
    }
    if (verdict.lowCount) {
        notes << Tr(kLowCount).arg(verdict.count);
    }
    if (verdict.aboveLast) {
        notes << Tr(kAboveLast).arg(verdict.count).arg(verdict.last);
    }
    if (verdict.unrecorded) {
        notes << Tr(kLongSeed);
    }
    if (verdict.importedLast) {
        notes << Tr(kImportedCount).arg(verdict.last);
    }
    if (!warning.empty()) {
        notes << TranslateBookWarning(warning);
    }
    return notes.join(QLatin1Char('\n'));
}

/**
 * The pass phrase's check, about a tenth of a second of hashing on purpose, on a
 * thread of its own while the window keeps painting. Input waits until it is
 * done, as it would for a calculation on this thread, so nothing typed or
 * clicked meanwhile acts on a form that is half way through a calculation.
 */
std::uint16_t CheckPassPhrase(std::u16string_view passPhrase, const SeedBookSalt& salt)
{
    std::future<std::uint16_t> check;
    try {
        check = std::async(std::launch::async, [passPhrase, &salt] { return SeedBookCheck(passPhrase, salt); });
    } catch (const std::system_error&) {
        return SeedBookCheck(passPhrase, salt);
    }
    while (check.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return check.get();
}

/** What the seed book says about one calculation, and where the answer goes afterwards. */
struct BookVisit {
    bool used = false;  // read, so the answer is written
    std::string folder;
    SeedBookSalt salt{};
    SeedBookChallenge challenge;
    SeedBookVerdict verdict;
    std::string warning;  // the calculation's first, as the core says it
};

/**
 * Shows a progress dialog with Cancel once a chain has run for a noticeable
 * while, and keeps the window painting meanwhile. Everything stays on the
 * user-interface thread: the chain reports in, events are handled here.
 */
/** Keeps the frame from closing or taking commands while a calculation runs. */
class BusyFrame {
public:
    explicit BusyFrame(QWidget* view) : m_frame(dynamic_cast<platform::Frame*>(view->window()))
    {
        if (m_frame != nullptr) {
            m_frame->SetBusy(true);
        }
    }
    ~BusyFrame()
    {
        if (m_frame != nullptr) {
            m_frame->SetBusy(false);
        }
    }
    BusyFrame(const BusyFrame&) = delete;
    BusyFrame& operator=(const BusyFrame&) = delete;

private:
    platform::Frame* m_frame;
};

}  // namespace

CPendraView::CPendraView() : platform::FormView(IDD_PENDRA_FORM)
{
    AddCommand(ID_OPTIONS_SHA1_RFC_ORDER, [this] { OnOptionsSha1RfcOrder(); });
    AddCheck(ID_OPTIONS_SHA1_RFC_ORDER, [this] { return m_bSha1RfcOrder; });
    AddCommand(ID_OPTIONS_REMEMBER_SEEDS, [this] { OnOptionsRememberSeeds(); });
    AddCheck(ID_OPTIONS_REMEMBER_SEEDS, [this] { return m_bRememberSeeds; });
    AddCommand(ID_OPTIONS_FORGET_SEEDS, [this] { OnOptionsForgetSeeds(); });
    AddCommand(ID_OPTIONS_EXPORT_SEEDS, [this] { OnOptionsExportSeeds(); });
    AddCommand(ID_OPTIONS_IMPORT_SEEDS, [this] { OnOptionsImportSeeds(); });
}

CPendraView::~CPendraView()
{
    WipeIfSole(m_strPassword);
}

bool CPendraView::Create(QWidget* parent)
{
    const bool created = platform::FormView::Create(parent);
    if (!created) {
        return false;
    }

    auto* calculate = qobject_cast<QPushButton*>(GetDlgItem(IDC_CALCULATE));
    connect(calculate, &QPushButton::clicked, this, [this] { OnCalculate(); });
    // Only a choice of the user counts, not the selection the form is given.
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_METHOD)), &QComboBox::activated, this,
            [this] { OnSelchangeMethod(); });
    auto* copy = qobject_cast<QPushButton*>(GetDlgItem(IDC_COPY));
    connect(copy, &QPushButton::clicked, this, [this] { OnCopyResult(); });
    // Nothing to copy until there is an answer.
    auto* result = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_RESULT));
    copy->setEnabled(false);
    connect(result, &QPlainTextEdit::textChanged, copy,
            [copy, result] { copy->setEnabled(!result->document()->isEmpty()); });
    for (const int field : {IDC_CHALLENGE, IDC_PASSWORD}) {
        connect(qobject_cast<QLineEdit*>(GetDlgItem(field)), &QLineEdit::returnPressed, calculate, &QPushButton::click);
    }

    platform::Application* app = platform::Application::Current();
    m_nMethod = app->GetProfileInt(kSettings, kLastMethod, 0);
    m_strChallenge = app->GetProfileString(kSettings, kLastChallenge, QString());
    // The stored challenge is the last one this form offered.
    m_strOffered = m_strChallenge;
    m_nOfferedMethod = m_nMethod;
    m_bSha1RfcOrder = app->GetProfileInt(kSettings, kSha1RfcOrder, 0) != 0;
    m_bRememberSeeds = app->GetProfileInt(kSettings, kRememberSeeds, 1) != 0;
    UpdateData(false);
    return created;
}

void CPendraView::DoDataExchange(platform::DataExchange& dx)
{
    platform::FormView::DoDataExchange(dx);
    dx.Text(IDC_CHALLENGE, m_strChallenge);
    dx.ListIndex(IDC_METHOD, m_nMethod);
    dx.Text(IDC_PASSWORD, m_strPassword);
    dx.Text(IDC_RESULT, m_strResult);
    dx.Text(IDC_NOTE, m_strNote);
}

void CPendraView::OnSelchangeMethod()
{
    UpdateData(true);
    // Still shared with the field; kept, it would outlive the field's own copy once more is typed.
    WipeIfSole(m_strPassword);
    platform::Application::Current()->WriteProfileInt(kSettings, kLastMethod, m_nMethod);
}

/** Servers we have met fold SHA-1 as RFC 2289's examples do; the form's own fold stays the default. */
void CPendraView::OnOptionsSha1RfcOrder()
{
    m_bSha1RfcOrder = !m_bSha1RfcOrder;
    platform::Application::Current()->WriteProfileInt(kSettings, kSha1RfcOrder, m_bSha1RfcOrder ? 1 : 0);
}

/** Off, the seed book is neither read nor written; what it holds stays for when it is on again. */
void CPendraView::OnOptionsRememberSeeds()
{
    m_bRememberSeeds = !m_bRememberSeeds;
    platform::Application::Current()->WriteProfileInt(kSettings, kRememberSeeds, m_bRememberSeeds ? 1 : 0);
}

/** Every entry goes; the salt stays, so a check made later tells nothing new about a pass phrase. */
void CPendraView::OnOptionsForgetSeeds()
{
    platform::Application* app = platform::Application::Current();
    if (app->QuestionBox(Tr(kForgetQuestion), Tr(kForget), Tr(kKeep), platform::kIconExclamation) != platform::kIdOk) {
        return;
    }
    if (const std::string warning = ForgetSeedBookFile(DefaultSeedBookFolder()); !warning.empty()) {
        app->MessageBox(TranslateBookWarning(warning), platform::kIconExclamation);
    }
}

/** The book as it is, whether or not the form reads it: moving it between devices is the user's own choice. */
void CPendraView::OnOptionsExportSeeds()
{
    CSeedExportDlg dialog(DefaultSeedBookFolder(), window());
    dialog.exec();
}

void CPendraView::OnOptionsImportSeeds()
{
    CSeedImportDlg dialog(DefaultSeedBookFolder(), window());
    dialog.exec();
}

/** The six words alone: a strict login prompt would keep the space that ends the field. */
void CPendraView::OnCopyResult()
{
    const QString answer = m_strResult.trimmed();
    if (!answer.isEmpty()) {
        m_clipboard.Copy(answer);
    }
}

void CPendraView::OnCalculate()
{
    UpdateData(true);
    // Only a challenge from a server shows that it took the answer before: the
    // next challenge this form offered itself, left as it was, shows nothing.
    const bool serverAsked = m_nMethod != m_nOfferedMethod || m_strChallenge != m_strOffered;
    TakeServerLine();
    // Still shared with the password field; wiped once the field lets go of it.
    QString typed = std::move(m_strPassword);
    m_strPassword = QString();

    OtpRequest request{m_nMethod, ToWide(m_strChallenge), ToWide(typed)};
    // The request's pass phrase is wiped on every way out, whatever the outcome.
    const ScopedWipe wipe(request.passPhrase);
    platform::Application* app = platform::Application::Current();
    OtpResult result;
    BookVisit book;
    bool forced = false;
    {
        const BusyFrame busy(this);
        // A challenge the calculation will refuse has nothing to look up.
        const std::optional<OtpChallenge> parsed = ParseOtpChallenge(request.challenge);
        if (parsed && FindOtpMethod(m_nMethod) != nullptr) {
            book.challenge = {m_nMethod, SeedBookKey(parsed->seed), parsed->count, 0};
            if (m_bRememberSeeds) {
                book.folder = DefaultSeedBookFolder();
                SeedBookLoad load = LoadSeedBookFile(book.folder);
                book.warning = std::move(load.warning);
                book.salt = load.book.salt;
                // Before the calculation wipes the pass phrase.
                book.challenge.check = CheckPassPhrase(request.passPhrase, book.salt);
                book.verdict =
                    JudgeSeedBook(load.book.Find(book.challenge.method, book.challenge.seed), book.challenge);
                book.used = true;
            } else {
                // Running out needs no book; a seed too long for it needs no note.
                book.verdict = JudgeSeedBook(nullptr, book.challenge);
                book.verdict.unrecorded = false;
            }
        }
        if (book.verdict.Asks()) {
            if (app->QuestionBox(BookQuestion(book.verdict), Tr(kAnswerAnyway), Tr(kDoNotAnswer),
                                 platform::kIconExclamation)
                != platform::kIdOk) {
                // Left as after a message: the fields keep what was typed, the answer shown stays.
                WipeIfSole(typed);
                return;
            }
            forced = true;
        }
        platform::ChainProgress progress(this,
                                         QCoreApplication::translate("CPendraView", "Calculating the response..."),
                                         QCoreApplication::translate("CPendraView", "Cancel"), window()->windowTitle());
        result = CalculateOtp(request, &progress, m_bSha1RfcOrder ? OtpFoldOrder::RfcSha1 : OtpFoldOrder::DigestBytes);
    }

    // Whatever the outcome, the member behind the password field ends empty: New,
    // Open or any other writing of the members into the form would otherwise put
    // a wiped copy, spaces that look like the dots, back into the field.
    switch (result.outcome) {
    case OtpOutcome::Ok:
        if (book.used) {
            // Only an answer computed is written down; the book never costs it.
            const SeedBookAnswer answer{book.challenge,
                                        forced ? SeedBookAnswerKind::Forced : SeedBookAnswerKind::Plain,
                                        {},
                                        static_cast<std::int64_t>(std::time(nullptr)),
                                        serverAsked};
            std::string written = RecordSeedBookFile(book.folder, answer, book.salt);
            if (book.warning.empty()) {
                book.warning = std::move(written);
            }
        }
        m_strNote = BookNote(book.verdict, forced, book.warning);
        m_strResult = QString::fromStdU16String(result.response);
        m_strChallenge = QString::fromStdU16String(result.nextChallenge);
        m_strOffered = m_strChallenge;
        m_nOfferedMethod = m_nMethod;
        app->WriteProfileString(kSettings, kLastChallenge, m_strChallenge);
        UpdateData(false);
        break;
    case OtpOutcome::BadChallenge:
        app->MessageBox(Tr(kBadChallenge), platform::kIconExclamation);
        break;
    case OtpOutcome::UnknownMethod:
        app->MessageBox(Tr(kUnknownMethod), platform::kIconStop);
        break;
    case OtpOutcome::Cancelled:
        // Stopped by the user: like a failed calculation, but nothing to explain.
        break;
    }
    // The field lets go of its text on success; after a failure it still shows it, so
    // this copy is only dropped.
    WipeIfSole(typed);
}

/**
 * Servers print the whole line, "otp-md5 99 seed ext", and users paste it as it
 * stands. Its method name is taken as if chosen from the list, and the field keeps
 * only the challenge, so the calculation and the form show the same thing.
 */
void CPendraView::TakeServerLine()
{
    const std::optional<OtpServerLine> line = SplitOtpServerLine(ToWide(m_strChallenge));
    if (!line) {
        return;
    }
    m_nMethod = line->method;
    m_strChallenge = QString::fromStdU16String(line->challenge);
    qobject_cast<QComboBox*>(GetDlgItem(IDC_METHOD))->setCurrentIndex(m_nMethod);
    qobject_cast<QLineEdit*>(GetDlgItem(IDC_CHALLENGE))->setText(m_strChallenge);
    platform::Application::Current()->WriteProfileInt(kSettings, kLastMethod, m_nMethod);
}
