/*
 * Reads the seed book once and shows its seeds in a table. ExportSeedBook turns the book into
 * lines, and the dialog shows them as text and as one QR code per line, one code at a time. Export
 * recomputes m_lines whenever a checkbox is toggled, then sizes the code view and calls ShowPage.
 * ShowPage keeps m_page in range and shows the code for that line. Copy and Save both write the
 * same joined lines.
 */
#include "app/seed_export_dlg.h"

#include "app/book_warning.h"
#include "app/qr_code_view.h"
#include "app/seed_list.h"
#include "book/seed_book_file.h"
#include "book/seed_book_transfer.h"
#include "platform/application.h"
#include "platform/file_prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

constexpr const char* kTitle = QT_TRANSLATE_NOOP("CSeedExportDlg", "Export Seeds");
constexpr const char* kSeeds = QT_TRANSLATE_NOOP("CSeedExportDlg", "Seeds in the &book:");
//: Where each seed was answered (user@host) goes into the lines too.
constexpr const char* kHosts = QT_TRANSLATE_NOOP("CSeedExportDlg", "Include &hosts");
constexpr const char* kChecks = QT_TRANSLATE_NOOP("CSeedExportDlg", "Include chec&ks (for setting up a new device)");
// The constructor hides this label, and it appears only while the checks box is ticked.
constexpr const char* kChecksWarning = QT_TRANSLATE_NOOP(
    "CSeedExportDlg",
    "The checks narrow a guess at your pass phrase 65,536-fold for anyone who photographs these codes or reads "
    "these lines. Include them only to set up a new device: only a seed book that has no checks yet takes them.");
constexpr const char* kEmpty = QT_TRANSLATE_NOOP("CSeedExportDlg", "The seed book has no seeds to export.");
constexpr const char* kPrevious = QT_TRANSLATE_NOOP("CSeedExportDlg", "&Previous");
constexpr const char* kNext = QT_TRANSLATE_NOOP("CSeedExportDlg", "&Next");
//: The QR code shown and how many there are: "1/3".
constexpr const char* kPageNumber = QT_TRANSLATE_NOOP("CSeedExportDlg", "%1/%2");
//: The name a screen reader gives the picture: %1 the code shown, %2 how many there are.
constexpr const char* kCodeName = QT_TRANSLATE_NOOP("CSeedExportDlg", "QR code %1 of %2");
constexpr const char* kLines = QT_TRANSLATE_NOOP("CSeedExportDlg", "&Lines to import on the other device:");
constexpr const char* kCopy = QT_TRANSLATE_NOOP("CSeedExportDlg", "&Copy");
constexpr const char* kSave = QT_TRANSLATE_NOOP("CSeedExportDlg", "&Save...");
//: %1 the file's name, %2 the system's reason.
constexpr const char* kUnsaved = QT_TRANSLATE_NOOP("CSeedExportDlg", "The file %1 cannot be written (%2).");

// The context must match the one in the QT_TRANSLATE_NOOP calls above, or the text stays in
// English.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CSeedExportDlg", text);
}

// Every line ends with a newline, the last one included: {"a","b"} gives "a\nb\n", and no lines
// give an empty string.
QString Joined(const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) {
        text += QString::fromStdString(line) + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

// Every widget has this dialog as its parent, so the dialog owns and deletes them.
CSeedExportDlg::CSeedExportDlg(const std::string& folder, QWidget* parent)
    : QDialog(parent),
      m_list(new QTableWidget(this)),
      m_hosts(new QCheckBox(Tr(kHosts), this)),
      m_checks(new QCheckBox(Tr(kChecks), this)),
      m_checksWarning(new QLabel(Tr(kChecksWarning), this)),
      m_empty(new QLabel(Tr(kEmpty), this)),
      m_code(new CQrCodeView(this)),
      m_pageNumber(new QLabel(this)),
      m_previous(new QPushButton(Tr(kPrevious), this)),
      m_next(new QPushButton(Tr(kNext), this)),
      m_text(new QPlainTextEdit(this)),
      m_copy(new QPushButton(Tr(kCopy), this)),
      m_save(new QPushButton(Tr(kSave), this))
{
    setWindowTitle(Tr(kTitle));
    // The book is loaded only here, so the dialog does not show changes made to the file while it
    // is open.
    SeedBookLoad load = LoadSeedBookFile(folder);
    m_book = std::move(load.book);

    auto* layout = new QVBoxLayout(this);
    if (!load.warning.empty()) {
        auto* warning = new QLabel(TranslateBookWarning(load.warning), this);
        warning->setWordWrap(true);
        layout->addWidget(warning);
    }
    auto* seeds = new QLabel(Tr(kSeeds), this);
    seeds->setBuddy(m_list);
    layout->addWidget(seeds);
    FillSeedList(*m_list, m_book);
    // Room for a few seeds at once; more scroll.
    m_list->setMinimumHeight(m_list->horizontalHeader()->sizeHint().height()
                             + m_list->verticalHeader()->defaultSectionSize() * 6 + 2 * m_list->frameWidth());
    layout->addWidget(m_list, 1);

    auto* codes = new QVBoxLayout;
    codes->addWidget(m_code, 0, Qt::AlignCenter);
    auto* paging = new QHBoxLayout;
    paging->addWidget(m_previous);
    paging->addStretch();
    paging->addWidget(m_pageNumber);
    paging->addStretch();
    paging->addWidget(m_next);
    codes->addLayout(paging);
    codes->addStretch();

    auto* text = new QVBoxLayout;
    text->addWidget(m_hosts);
    text->addWidget(m_checks);
    m_checksWarning->setWordWrap(true);
    // It stays hidden until the checks box is ticked.
    m_checksWarning->hide();
    text->addWidget(m_checksWarning);
    auto* lines = new QLabel(Tr(kLines), this);
    lines->setBuddy(m_text);
    text->addWidget(lines);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->addWidget(m_text, 1);
    auto* actions = new QHBoxLayout;
    actions->addWidget(m_copy);
    actions->addWidget(m_save);
    actions->addStretch();
    text->addLayout(actions);

    auto* exported = new QHBoxLayout;
    exported->addLayout(codes);
    exported->addLayout(text, 1);
    layout->addLayout(exported);
    m_empty->setWordWrap(true);
    layout->addWidget(m_empty);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Toggling either box rebuilds the lines, because both are options passed to ExportSeedBook.
    connect(m_hosts, &QCheckBox::toggled, this, [this] { Export(); });
    connect(m_checks, &QCheckBox::toggled, this, [this](bool on) {
        m_checksWarning->setVisible(on);
        Export();
    });
    connect(m_previous, &QPushButton::clicked, this, [this] { ShowPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { ShowPage(m_page + 1); });
    // Plain, not cleared after a while as an answer is: the lines hold no secret, and may be pasted more than once.
    connect(m_copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(Joined(m_lines)); });
    connect(m_save, &QPushButton::clicked, this, [this] { OnSave(); });
    // This runs last, once every widget and connection exists, so the first lines and code are
    // shown as the dialog opens.
    Export();
}

void CSeedExportDlg::Export()
{
    // The braces list the options in order: hosts first, then checks.
    m_lines = ExportSeedBook(m_book, {m_hosts->isChecked(), m_checks->isChecked()});
    m_text->setPlainText(Joined(m_lines));
    const bool any = !m_lines.empty();
    m_empty->setVisible(!any);
    // When there are no lines, the actions and both options are disabled and m_empty is shown in
    // their place.
    for (QWidget* part : std::initializer_list<QWidget*>{m_copy, m_save, m_hosts, m_checks}) {
        part->setEnabled(any);
    }
    // The largest code sets the picture's room, so paging does not move the dialog about.
    QSize room;
    // A separate view does the measuring, so the code on show is not changed.
    CQrCodeView probe;
    for (const std::string& line : m_lines) {
        probe.SetText(line);
        room = room.expandedTo(probe.sizeHint());
    }
    m_code->setMinimumSize(room);
    // The current page is kept when the lines change, but it cannot go past the last line. For
    // example, page 2 with two lines gives min(2, 1) = 1. With no lines the result is -1, which
    // ShowPage clamps to 0.
    ShowPage(std::min(m_page, static_cast<int>(m_lines.size()) - 1));
}

void CSeedExportDlg::ShowPage(int page)
{
    const int pages = static_cast<int>(m_lines.size());
    // std::clamp needs an upper bound no lower than the lower one, and max keeps the bound at 0 or
    // more when there are no lines.
    m_page = std::clamp(page, 0, std::max(pages - 1, 0));
    m_code->SetText(pages == 0 ? std::string() : m_lines[static_cast<std::size_t>(m_page)]);
    m_code->setVisible(pages > 0);
    m_pageNumber->setText(pages == 0 ? QString() : Tr(kPageNumber).arg(m_page + 1).arg(pages));
    m_code->setAccessibleName(Tr(kCodeName).arg(m_page + 1).arg(pages));
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < pages);
    // The paging buttons are hidden when there is one code or none.
    m_previous->setVisible(pages > 1);
    m_next->setVisible(pages > 1);
}

void CSeedExportDlg::OnSave()
{
    const QString path = platform::PromptFileName(this, true);
    // An empty path means no file was chosen, so nothing is written.
    if (path.isEmpty()) {
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any existing file as it was.
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded, so errorString reports the step that
    // failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(Joined(m_lines).toUtf8()) < 0 || !file.commit()) {
        const QString caption =
            platform::Application::Current() != nullptr ? platform::Application::Current()->AppName() : windowTitle();
        QMessageBox box(QMessageBox::Warning, caption, Tr(kUnsaved).arg(path, file.errorString()), QMessageBox::Ok,
                        this);
        // Plain text shows the path and the system's reason exactly as they are, even if they
        // contain markup characters.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}
