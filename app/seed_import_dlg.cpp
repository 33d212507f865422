#include "app/seed_import_dlg.h"

#include "app/book_warning.h"
#include "app/seed_list.h"
#include "book/seed_book.h"
#include "book/seed_book_file.h"
#include "book/seed_book_transfer.h"
#include "core/methods.h"
#include "platform/application.h"
#include "platform/file_prompt.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <ctime>
#include <iterator>
#include <utility>

namespace {

constexpr const char* kTitle = QT_TRANSLATE_NOOP("CSeedImportDlg", "Import Seeds");
constexpr const char* kPaste = QT_TRANSLATE_NOOP(
    "CSeedImportDlg", "&Paste the lines exported on the other device, or open the file they were saved in:");
constexpr const char* kOpen = QT_TRANSLATE_NOOP("CSeedImportDlg", "&Open File...");
constexpr const char* kImport = QT_TRANSLATE_NOOP("CSeedImportDlg", "&Import");
constexpr const char* kClose = QT_TRANSLATE_NOOP("CSeedImportDlg", "Close");
//: %1 the file's name.
constexpr const char* kTooLarge =
    QT_TRANSLATE_NOOP("CSeedImportDlg", "The file %1 is too large to hold an exported seed book.");
//: %1 the file's name, %2 the system's reason.
constexpr const char* kUnreadable = QT_TRANSLATE_NOOP("CSeedImportDlg", "The file %1 cannot be read (%2).");
//: Keep "QUILLET-SEEDS" as it is: the lines begin with it.
constexpr const char* kNoLines = QT_TRANSLATE_NOOP(
    "CSeedImportDlg", "There are no lines of an exported seed book here: they begin with QUILLET-SEEDS.");
//: %1 the lines read, %2 those refused, %3 those of a later version of Quillet.
constexpr const char* kCounts = QT_TRANSLATE_NOOP(
    "CSeedImportDlg",
    "Lines read: %1. Refused as damaged or dated ahead: %2. Skipped as written by a newer Quillet: %3.");
constexpr const char* kNothing =
    QT_TRANSLATE_NOOP("CSeedImportDlg", "Nothing to import: the seed book already has all of it.");
constexpr const char* kNothingUsable =
    QT_TRANSLATE_NOOP("CSeedImportDlg", "Nothing to import: no line could be used.");
constexpr const char* kQuestion = QT_TRANSLATE_NOOP("CSeedImportDlg", "Make these changes to the seed book?");
//: %1 how many more changes are listed under the details.
constexpr const char* kMore = QT_TRANSLATE_NOOP("CSeedImportDlg", "...and %1 more (see the details).");
//: %1 how many new seeds do not fit.
constexpr const char* kFull =
    QT_TRANSLATE_NOOP("CSeedImportDlg", "New seeds left out because the seed book is full: %1.");
constexpr const char* kTookChecks = QT_TRANSLATE_NOOP(
    "CSeedImportDlg", "The seed book has no checks of pass phrases yet, and takes the ones in these lines.");

// One change each; %1 the method, %2 the seed.
//: %3 the lowest count answered.
constexpr const char* kAdded = QT_TRANSLATE_NOOP("CSeedImportDlg", "%1 %2: new seed, lowest count %3");
//: %3 the lowest count before, %4 after.
constexpr const char* kLowered = QT_TRANSLATE_NOOP("CSeedImportDlg", "%1 %2: %3 → %4");
//: %3 the lowest count before, %4 after.
constexpr const char* kRestarted = QT_TRANSLATE_NOOP("CSeedImportDlg", "%1 %2: started anew, %3 → %4");
constexpr const char* kForgotten = QT_TRANSLATE_NOOP("CSeedImportDlg", "%1 %2: forgotten");
//: Answers above the lowest count were given away on the other device.
constexpr const char* kGivenAway = QT_TRANSLATE_NOOP("CSeedImportDlg", "%1 %2: given away");

// A question the screen can hold; the rest are under the details.
constexpr std::size_t kChangesShown = 12;
// Far more than a book's lines: kSeedBookMaxEntries with hosts and checks come to about 100 KiB.
constexpr qint64 kMaxFileBytes = qint64(4) << 20;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CSeedImportDlg", text);
}

QString Describe(const SeedBookChange& change)
{
    const QString method = change.method >= 0 && change.method < static_cast<int>(std::size(kOtpMethodNames))
        ? QString::fromLatin1(kOtpMethodNames[change.method])
        : QString::number(change.method);
    const QString seed = ShownBookBytes(change.seed);
    switch (change.kind) {
    case SeedBookChange::Kind::Added:
        return Tr(kAdded).arg(method, seed).arg(change.after);
    case SeedBookChange::Kind::Lowered:
        return Tr(kLowered).arg(method, seed).arg(change.before).arg(change.after);
    case SeedBookChange::Kind::Restarted:
        return Tr(kRestarted).arg(method, seed).arg(change.before).arg(change.after);
    case SeedBookChange::Kind::Forgotten:
        return Tr(kForgotten).arg(method, seed);
    case SeedBookChange::Kind::GivenAway:
        return Tr(kGivenAway).arg(method, seed);
    }
    return QString::fromStdString(DescribeSeedBookChange(change));
}

QString Caption(const QWidget* dialog)
{
    const platform::Application* app = platform::Application::Current();
    return app != nullptr ? app->AppName() : dialog->windowTitle();
}

}  // namespace

CSeedImportDlg::CSeedImportDlg(std::string folder, QWidget* parent)
    : QDialog(parent),
      m_folder(std::move(folder)),
      m_text(new QPlainTextEdit(this)),
      m_open(new QPushButton(Tr(kOpen), this)),
      m_import(new QPushButton(Tr(kImport), this))
{
    setWindowTitle(Tr(kTitle));
    auto* layout = new QVBoxLayout(this);
    auto* paste = new QLabel(Tr(kPaste), this);
    paste->setWordWrap(true);
    paste->setBuddy(m_text);
    layout->addWidget(paste);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setMinimumSize(m_text->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 60,
                           m_text->fontMetrics().lineSpacing() * 12);
    layout->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_open);
    buttons->addStretch();
    buttons->addWidget(m_import);
    auto* close = new QPushButton(Tr(kClose), this);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    m_import->setEnabled(false);
    connect(m_text, &QPlainTextEdit::textChanged, this,
            [this] { m_import->setEnabled(!m_text->document()->isEmpty()); });
    connect(m_open, &QPushButton::clicked, this, [this] { OnOpenFile(); });
    connect(m_import, &QPushButton::clicked, this, [this] { OnImport(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void CSeedImportDlg::Tell(const QString& text, bool warning)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, Caption(this), text, QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void CSeedImportDlg::OnOpenFile()
{
    const QString path = platform::PromptFileName(this, false);
    if (path.isEmpty()) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(Tr(kUnreadable).arg(path, file.errorString()), true);
        return;
    }
    // One byte more than allowed tells a file that is too large from one that is just large enough.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) {
        Tell(Tr(kTooLarge).arg(path), true);
        return;
    }
    if (file.error() != QFileDevice::NoError) {
        Tell(Tr(kUnreadable).arg(path, file.errorString()), true);
        return;
    }
    m_text->setPlainText(QString::fromUtf8(bytes));
}

void CSeedImportDlg::OnImport()
{
    const SeedBookTransfer transfer =
        ParseSeedBookTransfer(m_text->toPlainText().toStdString(), static_cast<std::int64_t>(std::time(nullptr)));
    if (transfer.lines + transfer.refused + transfer.newer == 0) {
        Tell(Tr(kNoLines), true);
        return;
    }
    QStringList text{Tr(kCounts).arg(transfer.lines).arg(transfer.refused).arg(transfer.newer)};
    // Worked out on the book as it is now, to show; written again under the lock on yes.
    const SeedBookLoad load = LoadSeedBookFile(m_folder);
    if (!load.warning.empty()) {
        text << TranslateBookWarning(load.warning);
    }
    const SeedBookImport import = ImportSeedBook(load.book, transfer);
    if (import.full > 0) {
        text << Tr(kFull).arg(import.full);
    }
    // Checks taken into a book that had none change it too, though no count moves.
    if (import.changes.empty() && !import.tookChecks) {
        text << Tr(transfer.lines == 0 ? kNothingUsable : kNothing);
        Tell(text.join(QStringLiteral("\n\n")), false);
        return;
    }
    if (import.tookChecks) {
        text << Tr(kTookChecks);
    }

    QStringList changes;
    for (const SeedBookChange& change : import.changes) {
        changes << Describe(change);
    }
    QStringList shown = changes.mid(0, static_cast<qsizetype>(kChangesShown));
    if (import.changes.size() > kChangesShown) {
        shown << Tr(kMore).arg(import.changes.size() - kChangesShown);
    }
    text << Tr(kQuestion) + QLatin1Char('\n') + shown.join(QLatin1Char('\n'));
    QMessageBox question(QMessageBox::Question, Caption(this), text.join(QStringLiteral("\n\n")),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    // Nothing is written unless the user says so: Enter and Escape keep the book as it is.
    question.setDefaultButton(QMessageBox::No);
    question.setEscapeButton(QMessageBox::No);
    if (import.changes.size() > kChangesShown) {
        question.setDetailedText(changes.join(QLatin1Char('\n')));
    }
    if (question.exec() != QMessageBox::Yes) {
        return;
    }

    const SeedBookImportFile written = ImportSeedBookFile(m_folder, transfer);
    if (!written.warning.empty()) {
        Tell(TranslateBookWarning(written.warning), true);
        return;
    }
    accept();
}
