/*
 * Builds the helper's dialog in one of three modes and turns what the user types into the line for
 * ssh. The constructor lays out the target, the challenge or the calculator's fields, and the
 * masked field. OnAnswer routes to TakePlainText or AnswerChallenge and accepts only on success,
 * so a refusal keeps the dialog open. AnswerChallenge parses a typed challenge, asks the book's
 * host question, takes the secret out of the field, asks the book's pass-phrase questions and
 * computes the answer. m_verdict and m_forced are stored for the caller. The free functions phrase
 * the book's questions and notes in the window's translations; with no book, nothing is asked.
 */
#include "askpass/askpass_dialog.h"

#include "askpass/answer.h"
#include "askpass/flows.h"
#include "core/challenge.h"
#include "core/messages.h"
#include "core/otp.h"
#include "book/seed_book_messages.h"
#include "platform/chain_progress.h"
#include "platform/dialog_units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <memory>
#include <string_view>
#include <vector>

namespace askpass {

namespace {

// The helper's own questions of where an answer goes: the core's texts, spelled out for the translation tools.
//: %1 the user@host the seed was last answered for, %2 the one this answer would go to.
constexpr const char* kOtherHost = QT_TRANSLATE_NOOP(
    "Askpass",
    "This seed was last answered for %1, not for %2. A compromised host can show you another host's live "
    "challenge.");
constexpr const char* kUnknownHost = QT_TRANSLATE_NOOP(
    "Askpass",
    "This seed was answered before, and Quillet cannot tell whether it was for the same user@host. A compromised "
    "host can show you another host's live challenge.");
//: %1 the count the server asks for (10 or less).
constexpr const char* kNewLowCount = QT_TRANSLATE_NOOP(
    "Askpass",
    "Quillet has not answered this seed before, and the server asks for count %1. A fake server asks for a low "
    "count to collect many logins at once.");
// These asserts keep the helper's texts identical to the core's, so editing one without the other
// fails to compile.
static_assert(std::string_view(kOtherHost) == kSeedBookOtherHostMessage);
static_assert(std::string_view(kUnknownHost) == kSeedBookUnknownHostMessage);
static_assert(std::string_view(kNewLowCount) == kSeedBookNewLowCountMessage);

/** The window's text, in the window's words: the book's questions, notes and buttons read the same in both. */
QString WindowText(const char* text)
{
    // Translating under the window's context reuses the window's translations of the same source
    // strings.
    return QCoreApplication::translate("CPendraView", text);
}

/** A question whose default, Enter and Escape answer nothing; true when the user chose to answer anyway. */
bool AnswerAnyway(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillet"), text, QMessageBox::NoButton, parent);
    // Plain text, so a host name or server text inside the message cannot act as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* answer = box.addButton(WindowText("&Answer anyway"), QMessageBox::AcceptRole);
    QPushButton* dont = box.addButton(WindowText("&Don't answer"), QMessageBox::RejectRole);
    // The '&' access-key marker is dropped from the spoken name: "&Answer anyway" is read as
    // "Answer anyway".
    answer->setAccessibleName(WindowText("&Answer anyway").remove(QLatin1Char('&')));
    dont->setAccessibleName(WindowText("&Don't answer").remove(QLatin1Char('&')));
    // Both Enter and Escape land on "Don't answer", so only an explicit click on the other button
    // goes on.
    box.setDefaultButton(dont);
    box.setEscapeButton(dont);
    box.exec();
    // Any close other than a click on the answer button gives false.
    return box.clickedButton() == answer;
}

/** A label that shows the server's words as words: never markup, never a link. */
QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    // The server's text can be selected and copied but never followed as a link.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    label->setText(text);
    label->setAccessibleName(text);
    return label;
}

/** A field's label: the access key, and the name a screen reader gives the field. */
QLabel* FieldLabel(const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(field);
    QString name = text;
    // For example "&Pass phrase:" names the field "Pass phrase".
    name.remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    field->setAccessibleName(name);
    label->setAccessibleName(name);
    return label;
}

/** The window's progress dialog, for a chain that runs long: Cancel answers nothing. */
}  // namespace

AskpassDialog::AskpassDialog(Mode mode, const Prompt& prompt, QWidget* parent)
    : QDialog(parent),
      m_mode(mode),
      m_target{prompt.userHost, prompt.method, prompt.count, prompt.seed},
      m_fixedChallenge(prompt.challenge)
{
    setFont(platform::DialogFont());
    // The user@host is escaped before it reaches the title and the For row.
    const QString userHost = EscapeForDisplay(prompt.userHost);
    if (mode == Mode::Plain) {
        setWindowTitle(
            userHost.isEmpty()
                ? QCoreApplication::translate("Askpass", "Quillet: text for the server, sent as typed")
                : QCoreApplication::translate("Askpass", "Quillet: text for %1, sent as typed").arg(userHost));
    } else {
        setWindowTitle(QStringLiteral("Quillet"));
    }
    setAccessibleName(windowTitle());

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    auto* forLabel = new QLabel(QCoreApplication::translate("Askpass", "For:"), this);
    QString forText = userHost;
    // An unknown host takes precedence over an empty one.
    if (prompt.hostUnknown) {
        forText = QCoreApplication::translate("Askpass", "Unknown host (only OpenSSH 8.5 or later names it)");
    } else if (userHost.isEmpty()) {
        forText = QCoreApplication::translate("Askpass", "(ssh named no user@host)");
    }
    auto* forValue = PlainLabel(forText, this);
    forLabel->setAccessibleName(QCoreApplication::translate("Askpass", "For"));
    // The label and value are combined so a screen reader announces the row as one phrase.
    forValue->setAccessibleName(QCoreApplication::translate("Askpass", "For") + QLatin1Char(' ') + forValue->text());
    form->addRow(forLabel, forValue);

    if (mode == Mode::Challenge) {
        auto* label = new QLabel(QCoreApplication::translate("Askpass", "Answers:"), this);
        auto* value = PlainLabel(DescribeChallenge(prompt), this);
        label->setAccessibleName(QCoreApplication::translate("Askpass", "Answers"));
        value->setAccessibleName(QCoreApplication::translate("Askpass", "Answers") + QLatin1Char(' ') + value->text());
        form->addRow(label, value);
    }

    QString shownPrompt = EscapeForDisplay(prompt.text);
    // Trailing newlines of the server's prompt are dropped: "Password:\n\n" is shown as
    // "Password:".
    while (shownPrompt.endsWith(QLatin1Char('\n'))) {
        shownPrompt.chop(1);
    }
    auto* promptLabel = new QLabel(QCoreApplication::translate("Askpass", "Server's prompt:"), this);
    m_promptText = PlainLabel(shownPrompt, this);
    promptLabel->setAccessibleName(QCoreApplication::translate("Askpass", "Server's prompt"));
    m_promptText->setAccessibleName(QCoreApplication::translate("Askpass", "Server's prompt") + QLatin1Char(' ')
                                    + shownPrompt);
    form->addRow(promptLabel, m_promptText);

    if (mode == Mode::Calculator) {
        auto* hint = PlainLabel(
            QCoreApplication::translate("Askpass",
                                        "The prompt holds no challenge. The server may have shown it in the terminal: "
                                        "type it here."),
            this);
        form->addRow(hint);
        m_method = new QComboBox(this);
        // The list follows kOtpMethodNames, and its index is the method number: AnswerChallenge
        // sets the index from a parsed method and reads it back as m_target.method.
        for (const char* name : kOtpMethodNames) {
            m_method->addItem(QString::fromLatin1(name));
        }
        m_method->setCurrentIndex(1);
        form->addRow(FieldLabel(QCoreApplication::translate("Askpass", "&Method:"), m_method, this), m_method);
        m_challenge = new QLineEdit(this);
        form->addRow(FieldLabel(QCoreApplication::translate("Askpass", "&Challenge:"), m_challenge, this), m_challenge);
    }

    m_secret = new QLineEdit(this);
    m_secret->setEchoMode(QLineEdit::Password);
    if (mode == Mode::Plain) {
        form->addRow(FieldLabel(QCoreApplication::translate("Askpass", "&Text:"), m_secret, this), m_secret);
        auto* note = PlainLabel(
            QCoreApplication::translate(
                "Askpass", "What you type goes to the host as it stands. It is never used as a pass phrase."),
            this);
        form->addRow(note);
        m_show = new QCheckBox(QCoreApplication::translate("Askpass", "&Show"), this);
        m_show->setAccessibleName(QCoreApplication::translate("Askpass", "Show the text"));
        // Only plain mode has the toggle, and it changes the echo mode only.
        connect(m_show, &QCheckBox::toggled, this,
                [this](bool shown) { m_secret->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
        form->addRow(m_show);
    } else {
        form->addRow(FieldLabel(QCoreApplication::translate("Askpass", "&Pass phrase:"), m_secret, this), m_secret);
    }

    auto* buttons = new QDialogButtonBox(this);
    m_answerButton =
        buttons->addButton(QCoreApplication::translate("Askpass", "&Answer"), QDialogButtonBox::AcceptRole);
    m_answerButton->setAccessibleName(QCoreApplication::translate("Askpass", "Answer"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setAccessibleName(QCoreApplication::translate("Askpass", "Cancel"));
    m_answerButton->setDefault(true);
    // Accepted goes to OnAnswer, not to accept(), so a refused answer leaves the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnAnswer(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    (m_challenge != nullptr ? m_challenge : m_secret)->setFocus();
}

AskpassDialog::~AskpassDialog()
{
    // Cancelled or closed: the field lets go of what was typed, and that copy is wiped.
    QString left = TakeSecret();
    WipeIfSole(left);
    WipeSpaces(m_answer);
}

QString AskpassDialog::TakeSecret()
{
    QString text = m_secret->text();
    // setText, not clear(): clear() keeps the removed text in the undo history.
    m_secret->setText(QString());
    return text;
}

void AskpassDialog::OnAnswer()
{
    // The dialog closes only when the chosen path produced an answer; otherwise the user can
    // correct and retry.
    if (m_mode == Mode::Plain ? TakePlainText() : AnswerChallenge()) {
        accept();
    }
}

bool AskpassDialog::AnswerChallenge()
{
    // In challenge mode the prompt's challenge is used as it stands; its host question was asked
    // before the dialog opened.
    QString challenge = m_fixedChallenge;
    if (m_mode == Mode::Calculator) {
        // Typed as the terminal shows it, "otp-md5 498 lo1052", or as the form takes it.
        const std::u16string typed = m_challenge->text().toStdU16String();
        // Copied with the rest of the terminal's line ("..., Response:"), it is still found.
        std::vector<OtpServerLine> found = FindOtpServerLines(typed);
        std::optional<OtpServerLine> line;
        // Exactly one server line found in the text is taken; none or several fall back to reading
        // the whole text as one line.
        if (found.size() == 1) {
            line = std::move(found.front());
        } else {
            line = SplitOtpServerLine(typed);
        }
        // A recognised line also moves the method list to its method; otherwise the raw text is
        // parsed with the method the user chose.
        if (line) {
            m_method->setCurrentIndex(line->method);
            challenge = QString::fromStdU16String(line->challenge);
        } else {
            challenge = m_challenge->text();
        }
        // m_target is updated here so the host question and Target() see the seed and count
        // actually typed.
        m_target.method = m_method->currentIndex();
        const std::optional<OtpChallenge> parsed = ParseOtpChallenge(challenge.toStdU16String());
        // A bad challenge is reported before the secret is taken, so the typed pass phrase stays
        // in its field.
        if (!parsed) {
            QMessageBox::warning(this, windowTitle(),
                                 QCoreApplication::translate("CPendraView", kOtpBadChallengeMessage));
            return false;
        }
        m_target.count = parsed->count;
        m_target.seed = QString::fromStdU16String(parsed->seed);
        if (!PassBookQuestion(this, m_target)) {
            return false;
        }
    }

    QString typed = TakeSecret();
    std::u16string passPhrase = typed.toStdU16String();
    // The QString copy is wiped once its text is in the std::u16string, which the guard below
    // wipes on every return.
    WipeIfSole(typed);
    const ScopedWipe wipePassPhrase(passPhrase);
    // Before the calculation wipes it. Stopped here, the dialog stays open for the pass phrase retyped.
    if (!PassPassPhraseQuestions(passPhrase)) {
        return false;
    }
    platform::ChainProgress progress(this, QCoreApplication::translate("CPendraView", "Calculating the response..."),
                                     QCoreApplication::translate("Askpass", "Cancel"), QStringLiteral("Quillet"));
    ByteString answer;
    // The progress dialog is the chain observer; ComputeAnswer wipes passPhrase whatever it
    // returns.
    const OtpOutcome outcome = ComputeAnswer(m_target.method, challenge, passPhrase, &progress, answer);
    if (outcome == OtpOutcome::BadChallenge) {
        QMessageBox::warning(this, windowTitle(), QCoreApplication::translate("CPendraView", kOtpBadChallengeMessage));
        return false;
    }
    // Any other outcome returns without a message and the dialog stays open.
    if (outcome != OtpOutcome::Ok) {
        return false;
    }
    // Swapping moves the answer into the member without another copy of its bytes.
    m_answer.swap(answer);
    return true;
}

bool AskpassDialog::PassPassPhraseQuestions(std::u16string_view passPhrase)
{
    // Reset first so a retry never carries an earlier verdict or choice into Verdict() and
    // Forced().
    m_verdict = {};
    m_forced = false;
    IAskpassBook* book = Book();
    if (book == nullptr) {
        return true;
    }
    m_verdict = book->JudgePassPhrase(m_target, passPhrase);
    if (!m_verdict.Asks()) {
        return true;
    }
    QStringList questions;
    if (m_verdict.checkFailed) {
        questions << WindowText(kSeedBookCheckFailedMessage);
    }
    if (m_verdict.askSkipped) {
        // %1 is the count asked, %2 the last count answered, %3 the number skipped.
        questions
            << WindowText(kSeedBookSkippedMessage).arg(m_verdict.count).arg(m_verdict.last).arg(m_verdict.skipped);
    }
    // Both questions go in one box, a blank line apart; the choice is kept for Answered and the
    // notes.
    m_forced = AnswerAnyway(this, questions.join(QStringLiteral("\n\n")));
    return m_forced;
}

bool AskpassDialog::TakePlainText()
{
    QString typed = TakeSecret();
    // The match is checked before anything is sent; the refused text is wiped and the field is
    // already empty.
    if (IAskpassBook* book = Book(); book != nullptr && book->LooksLikePassPhrase(typed)) {
        WipeIfSole(typed);
        QMessageBox::warning(this, windowTitle(),
                             QCoreApplication::translate(
                                 "Askpass", "This looks like your one-time-password pass phrase. It was not sent."));
        return false;
    }
    // The text goes as UTF-8 with a newline, which ends the line for ssh.
    m_answer = SecretUtf8(typed);
    m_answer.push_back('\n');
    WipeIfSole(typed);
    return true;
}

bool PassBookQuestion(QWidget* parent, const AnswerTarget& target)
{
    IAskpassBook* book = Book();
    if (book == nullptr) {
        return true;
    }
    QString otherHost;
    QString text;
    // An empty user@host is shown as the placeholder text, not as an empty string.
    const QString userHost = target.userHost.isEmpty()
        ? QCoreApplication::translate("Askpass", "(ssh named no user@host)")
        : EscapeForDisplay(target.userHost);
    // otherHost is only read for AnsweredForAnotherHost, where it fills %1.
    switch (book->QuestionFor(target, otherHost)) {
    case BookQuestion::None:
        return true;
    case BookQuestion::AnsweredForAnotherHost:
        // %1 is the host the book has, %2 the one this answer would go to; both are escaped.
        text = QCoreApplication::translate("Askpass", kOtherHost).arg(EscapeForDisplay(otherHost), userHost);
        break;
    case BookQuestion::AnsweredWithoutHost:
        text = QCoreApplication::translate("Askpass", kUnknownHost);
        break;
    case BookQuestion::UnknownSeedLowCount:
        text = QCoreApplication::translate("Askpass", kNewLowCount).arg(target.count);
        break;
    }
    // Every question other than None goes to a box whose default declines.
    return AnswerAnyway(parent, text);
}

QString BookNotes(SeedBookVerdict verdict, bool forced)
{
    NoteSeedBookAnswer(verdict, forced);
    QStringList notes;
    if (verdict.givenAway) {
        notes << WindowText(kSeedBookGivenAwayMessage);
    }
    if (verdict.lowCount) {
        notes << WindowText(kSeedBookLowCountMessage).arg(verdict.count);
    }
    if (verdict.aboveLast) {
        notes << WindowText(kSeedBookAboveLastMessage).arg(verdict.count).arg(verdict.last);
    }
    if (verdict.unrecorded) {
        notes << WindowText(kSeedBookLongSeedMessage);
    }
    if (verdict.importedLast) {
        notes << WindowText(kSeedBookImportedCountMessage).arg(verdict.last);
    }
    // One note a line, empty when the verdict has none; RunDialogs prints each line to stderr.
    return notes.join(QLatin1Char('\n'));
}

}  // namespace askpass
