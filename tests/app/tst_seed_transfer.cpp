// The seed book between devices, as a person moves it: the list of seeds, the
// QR codes read back by a reader of their own (zbarimg), the lines saved and
// opened, and the import's question, after which the book is written only on yes.

#include "app/pendra_app.h"
#include "app/qr_code_view.h"
#include "app/seed_export_dlg.h"
#include "app/seed_import_dlg.h"
#include "app/seed_list.h"
#include "book/seed_book.h"
#include "book/seed_book_file.h"
#include "book/seed_book_transfer.h"
#include "platform/frame_wnd.h"
#include "tests/app/app_test_util.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using app_test::ModalWatcher;

// Whole seconds since the epoch, the unit of the entries' `when` and `start` fields and of the
// times put into hand-made lines.
std::int64_t Now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

// Sets only method, seed, last count and time; every other field keeps SeedBookEntry's default.
// The method numbers map to names as the tests expect them: 0 otp-md4, 1 otp-md5, 2 otp-sha1, 3
// otp-rmd160.
SeedBookEntry Entry(std::int32_t method, const std::string& seed, std::int32_t last, std::int64_t when)
{
    SeedBookEntry entry;
    entry.method = method;
    entry.seed = seed;
    entry.last = last;
    entry.when = when;
    return entry;
}

/** A book of every kind of entry the list tells apart, the forgotten one among them. */
SeedBook SmallBook()
{
    SeedBook book;
    // Every book gets its own salt, so each book written here stands on its own.
    book.salt = NewSeedBookSalt();
    // All times are taken back from one `now`, so no entry is ever dated ahead and none trips the
    // import's refusal of lines dated ahead.
    const std::int64_t now = Now();
    // Confirmed with a check, so its list row shows Yes under check confirmed.
    SeedBookEntry confirmed = Entry(1, "ab1111", 85, now - 7200);
    confirmed.userHost = "alice@host.example";
    confirmed.check = 0x1234;
    confirmed.confirmed = true;
    SeedBookEntry givenAway = Entry(2, "ke1234", 42, now - 3600);
    givenAway.givenAway = true;
    // With no check, the list shows "No check" for this entry rather than No.
    givenAway.hasCheck = false;
    givenAway.userHost = "Bob@Other.Example";
    // Forgotten, so Visible drops it and the list has three rows, not four.
    SeedBookEntry forgotten = Entry(0, "gone", 0, now - 1800);
    forgotten.forgotten = true;
    forgotten.start = now - 1800;
    forgotten.hasCheck = false;
    // Lowered marks it as imported, and its check is unconfirmed, so the list shows No under check
    // confirmed and Yes under imported.
    SeedBookEntry imported = Entry(3, "rmd7", 7, now - 600);
    imported.lowered = true;
    imported.check = 0xbeef;
    book.entries = {confirmed, givenAway, forgotten, imported};
    return book;
}

/** So many seeds that the lines take several QR codes. */
SeedBook LargeBook()
{
    // The 120 entries below are added on top of SmallBook's four, 124 in all.
    SeedBook book = SmallBook();
    const std::int64_t now = Now();
    for (int i = 0; i < 120; ++i) {
        // Seeds "seed0" to "seed119" never clash with SmallBook's seeds. The method cycles through
        // 0 to 3. For example i = 100 gives method 0 (otp-md4), seed100 and last 500 - 100 = 400,
        // the change that codesReadBackAndImported looks for in the details.
        SeedBookEntry entry = Entry(i % 4, "seed" + std::to_string(i), 500 - i, now - 100000 + i);
        entry.userHost = "user" + std::to_string(i) + "@host.example";
        // Gives each entry a check value that differs from its neighbours'. The largest, 119 * 257
        // = 30583, still fits in 16 bits.
        entry.check = static_cast<std::uint16_t>(i * 257);
        book.entries.push_back(entry);
    }
    return book;
}

/** Writes `book` as the seed book of `folder`, private as the book's own writer leaves it. */
void WriteBook(const QString& folder, const SeedBook& book)
{
    // The folder and the file are both left readable and writable by the owner only, matching what
    // the book's own writer produces, so the code under test meets a book it accepts.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile file(folder + QStringLiteral("/seed-book"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const std::string text = FormatSeedBook(book);
    // Compares the bytes written with the text's size, so a short write fails the test instead of
    // leaving a cut book.
    QCOMPARE(file.write(text.data(), static_cast<qint64>(text.size())), static_cast<qint64>(text.size()));
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
}

// An empty array when the book can't be opened. Tests compare these bytes before and after an
// import to show that nothing was rewritten.
QByteArray BookBytes(const QString& folder)
{
    QFile file(folder + QStringLiteral("/seed-book"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/** The entries a user sees: the forgotten ones left out, in the book's order. */
std::vector<SeedBookEntry> Visible(const SeedBook& book)
{
    // Keeps the book's order, so the result lines up with the list's rows.
    std::vector<SeedBookEntry> visible;
    for (const SeedBookEntry& entry : book.entries) {
        if (!entry.forgotten) {
            visible.push_back(entry);
        }
    }
    return visible;
}

/**
 * The code is drawn black on white with no grey between, inside a white border
 * of the quiet zone's width; its first module is the dark corner of a finder
 * pattern. Returns what is wrong, or an empty text.
 */
QString CheckDrawing(CQrCodeView* code)
{
    // RGB32 makes every pixel comparable with plain qRgb values.
    const QImage image = code->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int module = code->ModulePixels();
    const int side = code->Side() * module;
    // Centres the code's square in the grabbed widget. Integer division gives any odd pixel to the
    // right or bottom edge: a 301-pixel-wide image with side 250 puts origin.x at 25.
    const QPoint origin((image.width() - side) / 2, (image.height() - side) / 2);
    // The border is measured inside `side`, so Side() must count the quiet zone's modules too. For
    // example, module 4 and Side 37 give side 148 and border 16, leaving an inner square 116
    // pixels wide at origin + (16, 16).
    const int border = 4 * module;  // ISO/IEC 18004's quiet zone
    // Checked before any pixel is read, so the origin and the corner loop below stay inside the
    // image.
    if (module < CQrCodeView::kMinModulePixels || image.width() < side || image.height() < side) {
        return QStringLiteral("too small");
    }
    // Every pixel must be pure black or white. Outside the inner square, which covers the widget's
    // margin and the quiet zone, it must be white.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255)) {
                return QStringLiteral("grey at %1,%2").arg(x).arg(y);
            }
            const QRect inside(origin + QPoint(border, border), QSize(side - 2 * border, side - 2 * border));
            if (!inside.contains(x, y) && pixel != qRgb(255, 255, 255)) {
                return QStringLiteral("dark in the quiet zone at %1,%2").arg(x).arg(y);
            }
        }
    }
    // The top-left module of the inner square, all module × module pixels of it, must be black, as
    // a finder pattern's corner is.
    for (int y = 0; y < module; ++y) {
        for (int x = 0; x < module; ++x) {
            if (image.pixel(origin.x() + border + x, origin.y() + border + y) != qRgb(0, 0, 0)) {
                return QStringLiteral("the first module is not dark");
            }
        }
    }
    return {};
}

/** The code as the screen shows it, read by zbarimg; empty when it finds none. */
QString Decode(CQrCodeView* code, const QString& folder)
{
    // Saved in the given folder under the same name on every call, so each page overwrites the
    // last.
    const QString png = folder + QStringLiteral("/code.png");
    // A parenthesised marker matches no exported line, so the caller's QCOMPARE fails and shows
    // the reason.
    if (!code->grab().save(png, "PNG")) {
        return QStringLiteral("(not saved)");
    }
    QProcess reader;
    // --raw prints only the decoded data and -q silences zbarimg's other output, so stdout is just
    // the line.
    reader.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
    // Also false when zbarimg could not be started, so a missing reader shows up here as well.
    if (!reader.waitForFinished(60000)) {
        return QStringLiteral("(zbarimg did not finish)");
    }
    // trimmed() removes the newline zbarimg adds after the data.
    return QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
}

// Puts a newline after every line, including the last. This is the form the dialogs' text, the
// clipboard and the saved file are compared against.
QString Joined(const std::vector<std::string>& lines)
{
    QString text;
    for (const std::string& line : lines) {
        text += QString::fromStdString(line) + QLatin1Char('\n');
    }
    return text;
}

/** How the user answers the import's question. */
enum class Answer { Yes, No, Enter, Escape };

/** A question or message that an import shows. */
struct Seen {
    // How many message boxes were shown. Text and detailed keep the last box's contents.
    int boxes = 0;
    QString text;
    QString detailed;
    bool question = false;  // Yes and No, No the default
};

/**
 * Presses Import on `dialog` and answers what it shows: Yes or No to a
 * question, OK to a message. `dialog` is shown but not modal, so the box it
 * opens is the one modal window.
 */
Seen PressImport(CSeedImportDlg& dialog, Answer answer)
{
    Seen seen;
    // Closes any modal window that is not a message box, so nothing else can block the click.
    const ModalWatcher watcher([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        ++seen.boxes;
        seen.text = box->text();
        seen.detailed = box->detailedText();
        // A box counts as the question only if it has Yes and No is its default. A box with Yes as
        // the default would be handled as a message.
        seen.question =
            box->button(QMessageBox::Yes) != nullptr && box->defaultButton() == box->button(QMessageBox::No);
        if (!seen.question) {
            // A message is answered with OK, so such boxes must have an OK button.
            box->button(QMessageBox::Ok)->click();
        } else if (answer == Answer::Enter || answer == Answer::Escape) {
            // Enter and Escape are sent as keys, which exercises the box's default and escape
            // buttons instead of pressing a named one.
            QTest::keyClick(box, answer == Answer::Enter ? Qt::Key_Return : Qt::Key_Escape);
        } else {
            box->button(answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    });
    // The box is answered by the watcher while this click is being handled, so `seen` is filled by
    // the time the click returns.
    QTest::mouseClick(dialog.Import(), Qt::LeftButton);
    return seen;
}

}  // namespace

// Each test writes books into two separate folders, this device's and the other device's, and
// drives the export and import dialogs between them.
class TestSeedTransfer : public QObject {
    Q_OBJECT

private:
    // A new one for each test. Its state path holds this device's book.
    std::unique_ptr<app_test::ConfigFolder> m_config;
    std::unique_ptr<QTemporaryDir> m_other;  // the other device's state

    // The book lives in a "quillet" folder under the state path. WriteBook creates that folder.
    [[nodiscard]] QString Folder() const { return m_config->StatePath() + QStringLiteral("/quillet"); }
    // codesReadBackAndImported writes no book here first, so its import starts from no book at
    // all.
    [[nodiscard]] QString OtherFolder() const { return m_other->path() + QStringLiteral("/quillet"); }

    /** Pastes `text` into a new import dialog on the other device's book and presses Import. */
    Seen Import(const QString& text, Answer answer, bool* closed = nullptr) const
    {
        // The dialog lives only for this call, so each import starts from a new dialog reading the
        // book as it is now.
        CSeedImportDlg dialog(OtherFolder().toStdString());
        dialog.show();
        dialog.Text()->setPlainText(text);
        Seen seen = PressImport(dialog, answer);
        // A dialog that is no longer visible has closed itself. The tests see this after a yes
        // that changed the book, but not after No, Enter, Escape or a message.
        if (closed != nullptr) {
            *closed = !dialog.isVisible();
        }
        return seen;
    }

private slots:
    // Runs before each test function, so no test sees another's books.
    void init()
    {
        m_config = std::make_unique<app_test::ConfigFolder>();
        QVERIFY(m_config->IsValid());
        m_other = std::make_unique<QTemporaryDir>();
        QVERIFY(m_other->isValid());
    }

    // Destroying the QTemporaryDir also removes it, and the book written in it, from disk.
    void cleanup()
    {
        m_other.reset();
        m_config.reset();
    }

    void listShowsEachSeedButTheForgotten()
    {
        const SeedBook book = SmallBook();
        WriteBook(Folder(), book);
        // Never shown: the list is already filled when the dialog is constructed.
        const CSeedExportDlg dialog(Folder().toStdString());
        const QTableWidget* list = dialog.SeedList();
        QCOMPARE(list->columnCount(), static_cast<int>(SeedListColumn::Count));
        const QString yes = QStringLiteral("Yes");
        // Formats the time as the list must: in local time, in the current locale's short form.
        const auto when = [](std::int64_t seconds) {
            return QLocale().toString(QDateTime::fromSecsSinceEpoch(seconds).toLocalTime(), QLocale::ShortFormat);
        };
        // Method, seed, lowest count, logins left, when, host, given away, check confirmed, imported count.
        const std::vector<QStringList> expected{
            {QStringLiteral("otp-md5"), QStringLiteral("ab1111"), QStringLiteral("85"), QStringLiteral("85"),
             when(book.entries[0].when), QStringLiteral("alice@host.example"), QString(), yes, QString()},
            {QStringLiteral("otp-sha1"), QStringLiteral("ke1234"), QStringLiteral("42"), QStringLiteral("42"),
             when(book.entries[1].when), QStringLiteral("Bob@Other.Example"), yes, QStringLiteral("No check"),
             QString()},
            {QStringLiteral("otp-rmd160"), QStringLiteral("rmd7"), QStringLiteral("7"), QStringLiteral("7"),
             when(book.entries[3].when), QString(), QString(), QStringLiteral("No"), yes},
        };
        // Three rows for four entries, because the forgotten one is left out.
        QCOMPARE(list->rowCount(), static_cast<int>(expected.size()));
        for (int row = 0; row < list->rowCount(); ++row) {
            QStringList shown;
            for (int column = 0; column < list->columnCount(); ++column) {
                // Gathers a whole row, so a mismatch shows every column at once.
                shown << list->item(row, column)->text();
            }
            QCOMPARE(shown, expected[static_cast<std::size_t>(row)]);
        }
    }

    /** Each page's code, as a camera would read it off the screen, then imported on the other device. */
    void codesReadBackAndImported()
    {
        const SeedBook book = LargeBook();
        WriteBook(Folder(), book);
        CSeedExportDlg dialog(Folder().toStdString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Empty options export without hosts and checks. Each element is one page, that is, one QR
        // code.
        const std::vector<std::string> lines = ExportSeedBook(book, {});
        // At least three pages, so that the loop meets a middle page where both Previous and Next
        // are enabled.
        QVERIFY(lines.size() >= 3);
        QCOMPARE(dialog.Lines(), lines);
        QCOMPARE(dialog.Text()->toPlainText(), Joined(lines));
        QVERIFY(dialog.Text()->isReadOnly());
        // The test fails rather than skips when zbarimg is not on the path.
        QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty());

        QString decoded;
        const int pages = static_cast<int>(lines.size());
        for (int page = 0; page < pages; ++page) {
            // The label counts from 1 while `page` counts from 0: page 0 of 5 shows "1/5".
            QCOMPARE(dialog.PageNumber()->text(), QStringLiteral("%1/%2").arg(page + 1).arg(pages));
            QCOMPARE(dialog.Previous()->isEnabled(), page > 0);
            QCOMPARE(dialog.Next()->isEnabled(), page + 1 < pages);
            CQrCodeView* code = dialog.Code();
            QVERIFY(code->ModulePixels() >= CQrCodeView::kMinModulePixels);
            QCOMPARE(CheckDrawing(code), QString());
            // The PNG is saved in the temporary directory, outside the "quillet" folder that holds
            // the other device's book.
            const QString read = Decode(code, m_other->path());
            QCOMPARE(read, QString::fromStdString(lines[static_cast<std::size_t>(page)]));
            decoded += read + QLatin1Char('\n');
            if (page + 1 < pages) {
                QTest::mouseClick(dialog.Next(), Qt::LeftButton);
            }
        }
        // After the last page (index pages - 1), Previous goes back one. With 5 pages that is
        // index 3.
        QTest::mouseClick(dialog.Previous(), Qt::LeftButton);
        QCOMPARE(dialog.Page(), pages - 2);

        // Read in another order, and one of them twice: the same book comes out.
        const QStringList read = decoded.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A line that is not exported, then the last page, all pages, and the first page again
        // after "> ". For 5 pages that makes 7 page lines, so "Lines read" must be pages + 2:
        // repeats are counted, and the prefixed line is still read.
        const QString shuffled = QStringLiteral("scanned:\n") + read.last() + QLatin1Char('\n')
            + read.join(QLatin1Char('\n')) + QStringLiteral("\n> ") + read.first() + QLatin1Char('\n');
        bool closed = false;
        const Seen seen = Import(shuffled, Answer::Yes, &closed);
        // The question is the only box: nothing else is shown after the yes.
        QCOMPARE(seen.boxes, 1);
        QVERIFY2(seen.question, qPrintable(seen.text));
        QVERIFY2(seen.text.startsWith(QStringLiteral("Lines read: %1. Refused as damaged or dated ahead: 0. Skipped "
                                                     "as written by a newer Quillet: 0.")
                                          .arg(pages + 2)),
                 qPrintable(seen.text));
        QVERIFY2(seen.text.contains(QStringLiteral("Make these changes to the seed book?\notp-")),
                 qPrintable(seen.text));
        // Too many to list in the question: every one is under the details.
        QVERIFY2(seen.text.contains(QStringLiteral("more (see the details)")), qPrintable(seen.text));
        // The details hold one change per line, so whole lines are matched. seed100 is LargeBook's
        // i = 100, which has method 0 and last 400.
        for (const QString& change : {QStringLiteral("otp-md4 seed100: new seed, lowest count 400"),
                                      QStringLiteral("otp-md5 ab1111: new seed, lowest count 85")}) {
            QVERIFY2(seen.detailed.split(QLatin1Char('\n')).contains(change), qPrintable(seen.detailed));
        }
        QVERIFY(closed);

        // An empty warning means the written book loaded without complaint.
        const SeedBookLoad other = LoadSeedBookFile(OtherFolder().toStdString());
        QCOMPARE(QString::fromStdString(other.warning), QString());
        std::vector<SeedBookEntry> expected = Visible(book);
        QCOMPARE(Visible(other.book).size(), expected.size());
        for (const SeedBookEntry& want : expected) {
            // Entries are looked up by method and seed, so the order of the lines read does not
            // matter.
            const SeedBookEntry* got = other.book.Find(want.method, want.seed);
            QVERIFY2(got != nullptr, want.seed.c_str());
            QCOMPARE(got->last, want.last);
            QCOMPARE(got->givenAway, want.givenAway);
            // Neither hosts nor checks unless asked for.
            QCOMPARE(got->userHost, std::string());
            QVERIFY(!got->confirmed);
        }
    }

    void optionsChangeTheLines()
    {
        const SeedBook book = SmallBook();
        WriteBook(Folder(), book);
        CSeedExportDlg dialog(Folder().toStdString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Both options start off, and the checks warning is shown only while checks are included.
        QVERIFY(!dialog.IncludeHosts()->isChecked());
        QVERIFY(!dialog.IncludeChecks()->isChecked());
        QVERIFY(dialog.ChecksWarning()->isHidden());

        // Space toggles the focused box. The text is exported again at once, with hosts only.
        QTest::keyClick(dialog.IncludeHosts(), Qt::Key_Space);
        QCOMPARE(dialog.Text()->toPlainText(), Joined(ExportSeedBook(book, {true, false})));
        // In the lines, the host appears upper-cased, with its @ written as %40.
        QVERIFY(dialog.Text()->toPlainText().contains(QStringLiteral("ALICE%40HOST.EXAMPLE")));
        QVERIFY(dialog.ChecksWarning()->isHidden());

        QTest::keyClick(dialog.IncludeChecks(), Qt::Key_Space);
        QCOMPARE(dialog.Lines(), ExportSeedBook(book, {true, true}));
        QVERIFY(dialog.ChecksWarning()->isVisible());
        QVERIFY(dialog.ChecksWarning()->text().contains(QStringLiteral("65,536-fold")));
        // The shown code is redrawn for the new lines: its first page reads back as the first
        // line.
        QCOMPARE(Decode(dialog.Code(), m_other->path()), QString::fromStdString(dialog.Lines().front()));

        // Clearing both options gives back exactly the default export.
        QTest::keyClick(dialog.IncludeHosts(), Qt::Key_Space);
        QTest::keyClick(dialog.IncludeChecks(), Qt::Key_Space);
        QCOMPARE(dialog.Lines(), ExportSeedBook(book, {}));
        QVERIFY(dialog.ChecksWarning()->isHidden());

        // Cleared first, so text left over from earlier cannot make the check pass.
        QApplication::clipboard()->clear();
        QTest::mouseClick(dialog.Copy(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), Joined(ExportSeedBook(book, {})));
    }

    void emptyBookHasNothingToExport()
    {
        // A salt and no entries at all.
        WriteBook(Folder(), SeedBook{NewSeedBookSalt(), {}});
        CSeedExportDlg dialog(Folder().toStdString());
        dialog.show();
        QVERIFY(dialog.Lines().empty());
        QCOMPARE(dialog.SeedList()->rowCount(), 0);
        // With no lines there is no code to show, nothing to save and nothing to copy.
        QVERIFY(!dialog.Code()->isVisible());
        QVERIFY(!dialog.Save()->isEnabled());
        QVERIFY(!dialog.Copy()->isEnabled());
    }

    /** Saved through the file dialog, opened through it on the other device, imported. */
    void savedFileOpensForImport()
    {
        const SeedBook book = SmallBook();
        WriteBook(Folder(), book);
        const QString path = m_other->path() + QStringLiteral("/seeds.txt");
        // The same handler serves both Save and Open: it picks `path` and accepts, and it closes
        // any other modal window.
        const auto answerFileDialog = [&path](QWidget* modal) {
            auto* files = qobject_cast<QFileDialog*>(modal);
            if (files == nullptr) {
                modal->close();
                return;
            }
            files->selectFile(path);
            // The cast reaches QDialog's public accept(). Because accept() is virtual, the file
            // dialog's own accept still runs.
            static_cast<QDialog*>(files)->accept();
        };
        {
            // Kept in its own scope, so the dialog and the watcher are gone before the file is
            // read.
            CSeedExportDlg dialog(Folder().toStdString());
            dialog.show();
            const ModalWatcher watcher(answerFileDialog);
            QTest::mouseClick(dialog.Save(), Qt::LeftButton);
            QCOMPARE(watcher.Seen(), 1);
        }
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved file holds the same text the dialog shows, trailing newline included.
        QCOMPARE(QString::fromUtf8(saved.readAll()), Joined(ExportSeedBook(book, {})));

        CSeedImportDlg dialog(OtherFolder().toStdString());
        dialog.show();
        // Import stays disabled while the text is empty.
        QVERIFY(!dialog.Import()->isEnabled());
        {
            const ModalWatcher watcher(answerFileDialog);
            QTest::mouseClick(dialog.OpenFile(), Qt::LeftButton);
            QCOMPARE(watcher.Seen(), 1);
        }
        QCOMPARE(dialog.Text()->toPlainText(), Joined(ExportSeedBook(book, {})));
        QVERIFY(dialog.Import()->isEnabled());
        // Pressed on this same dialog: the Import helper would build a new, empty one.
        const Seen seen = PressImport(dialog, Answer::Yes);
        QVERIFY2(seen.question, qPrintable(seen.text));
        QCOMPARE(Visible(LoadSeedBookFile(OtherFolder().toStdString()).book).size(), Visible(book).size());
    }

    /** No, Enter and Escape write nothing; after a yes, the same lines again have nothing to change. */
    void writtenOnlyOnYes()
    {
        SeedBook book;
        book.salt = NewSeedBookSalt();
        // The other device's book: last count 99, set a day ago.
        book.entries = {Entry(1, "ab1111", 99, Now() - 86400)};
        WriteBook(OtherFolder(), book);
        const QByteArray before = BookBytes(OtherFolder());
        SeedBook phone = book;
        // The same seed, used down to 85 a minute ago on the phone.
        phone.entries[0].last = 85;
        phone.entries[0].when = Now() - 60;
        const QString lines = Joined(ExportSeedBook(phone, {}));

        // Enter picks No, the question's default. None of the three answers may write, and the
        // dialog stays open for another try.
        for (const Answer answer : {Answer::No, Answer::Enter, Answer::Escape}) {
            bool closed = true;
            const Seen seen = Import(lines, answer, &closed);
            QVERIFY2(seen.question, qPrintable(seen.text));
            QVERIFY2(
                seen.text.endsWith(QStringLiteral("Make these changes to the seed book?\notp-md5 ab1111: 99 → 85")),
                qPrintable(seen.text));
            QVERIFY(!closed);
            QCOMPARE(BookBytes(OtherFolder()), before);
        }

        // A yes writes the lower count and marks the entry as lowered.
        QVERIFY(Import(lines, Answer::Yes).question);
        const SeedBookLoad written = LoadSeedBookFile(OtherFolder().toStdString());
        const SeedBookEntry* lowered = written.book.Find(1, "ab1111");
        QVERIFY(lowered != nullptr);
        QCOMPARE(lowered->last, 85);
        QVERIFY(lowered->lowered);
        const QByteArray after = BookBytes(OtherFolder());

        bool closed = true;
        // The book already has everything in these lines, so the import says so with a message
        // instead of a question and leaves the file's bytes as they were.
        const Seen again = Import(lines, Answer::Yes, &closed);
        QCOMPARE(again.boxes, 1);
        QVERIFY(!again.question);
        QVERIFY2(again.text.endsWith(QStringLiteral("Nothing to import: the seed book already has all of it.")),
                 qPrintable(again.text));
        QVERIFY(!closed);
        QCOMPARE(BookBytes(OtherFolder()), after);
    }

    void craftedLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");  // the end of the message: nothing is asked
        // Every message but the last row's starts with these counts and a blank line.
        const QString counts = QStringLiteral(
            "Lines read: %1. Refused as damaged or dated ahead: %2. Skipped as "
            "written by a newer Quillet: %3.\n\n");
        const QString nothing = QStringLiteral("Nothing to import: no line could be used.");
        // Three days ahead, to be counted as dated ahead.
        const std::int64_t ahead = Now() + 3 * 86400;
        // The same line with the time field set three days ahead.
        QTest::newRow("dated far ahead") << QStringLiteral("QUILLET-SEEDS:1 MD5:AB1111:5:%1:0:::\n").arg(ahead)
                                         << counts.arg(0).arg(1).arg(0) + nothing;
        // Only the start field is set ahead; the time is now.
        QTest::newRow("started far ahead")
            << QStringLiteral("QUILLET-SEEDS:1 MD5:AB1111:5:%1:%2:::\n").arg(Now()).arg(ahead)
            << counts.arg(0).arg(1).arg(0) + nothing;
        // The count field holds a word instead of a number.
        QTest::newRow("damaged") << QStringLiteral("QUILLET-SEEDS:1 MD5:AB1111:five:%1:0:::\n").arg(Now())
                                 << counts.arg(0).arg(1).arg(0) + nothing;
        // The version after the tag is 2, so the line is counted as written by a newer Quillet
        // rather than refused.
        QTest::newRow("a later version") << QStringLiteral("QUILLET-SEEDS:2 MD5:AB1111:5:%1:0:::\n").arg(Now())
                                         << counts.arg(0).arg(0).arg(1) + nothing;
        // With no QUILLET-SEEDS line, the message has no counts: it only says what the lines
        // should begin with.
        QTest::newRow("no lines at all")
            << QStringLiteral("otp-md5 5 ab1111\n")
            << QStringLiteral("There are no lines of an exported seed book here: they begin with QUILLET-SEEDS.");
    }

    /** Lines nobody exported change nothing, and say why. */
    void craftedLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, said);
        SeedBook book;
        book.salt = NewSeedBookSalt();
        book.entries = {Entry(1, "ab1111", 99, Now() - 86400)};
        WriteBook(OtherFolder(), book);
        const QByteArray before = BookBytes(OtherFolder());
        // Yes is passed, but since no question comes, the only box is a message answered with OK.
        const Seen seen = Import(text, Answer::Yes);
        QCOMPARE(seen.boxes, 1);
        QVERIFY(!seen.question);
        QVERIFY2(seen.text.endsWith(said), qPrintable(seen.text));
        // The book's bytes are unchanged, so not even an unchanged copy was written.
        QCOMPARE(BookBytes(OtherFolder()), before);
    }

    /** A lower count typed by hand is taken, and marked as imported in the list. */
    void loweredCountMarked()
    {
        SeedBook book;
        book.salt = NewSeedBookSalt();
        book.entries = {Entry(1, "ab1111", 99, Now() - 86400), Entry(2, "ke1234", 50, Now() - 86400)};
        WriteBook(OtherFolder(), book);
        // A single line with no trailing newline. The G field also makes ab1111 given away, and
        // the question may list the two changes in either order.
        const Seen seen = Import(QStringLiteral("QUILLET-SEEDS:1 MD5:AB1111:85:%1:0:G::").arg(Now() - 60), Answer::Yes);
        QVERIFY2(seen.text.endsWith(QStringLiteral("\notp-md5 ab1111: 99 → 85\notp-md5 ab1111: given away"))
                     || seen.text.endsWith(QStringLiteral("\notp-md5 ab1111: given away\notp-md5 ab1111: 99 → 85")),
                 qPrintable(seen.text));

        // Opened on the other device's book, now changed by the import.
        const CSeedExportDlg dialog(OtherFolder().toStdString());
        const QTableWidget* list = dialog.SeedList();
        QCOMPARE(list->rowCount(), 2);
        // Reads a cell by its named column instead of a bare index.
        const auto cell = [list](int row, SeedListColumn column) {
            return list->item(row, static_cast<int>(column))->text();
        };
        QCOMPARE(cell(0, SeedListColumn::Seed), QStringLiteral("ab1111"));
        QCOMPARE(cell(0, SeedListColumn::Lowest), QStringLiteral("85"));
        QCOMPARE(cell(0, SeedListColumn::Imported), QStringLiteral("Yes"));
        QCOMPARE(cell(0, SeedListColumn::GivenAway), QStringLiteral("Yes"));
        // ke1234 is not in the imported line, so it is not marked.
        QCOMPARE(cell(1, SeedListColumn::Imported), QString());
    }

    /** The menu's items open the dialogs on the book the window answers with. */
    void menuUsesTheWindowsBook()
    {
        const SeedBook book = SmallBook();
        WriteBook(Folder(), book);
        // InitInstance builds the main window whose menus are searched below.
        CPendraApp app;
        QVERIFY(app.InitInstance());
        // Looks through the actions of every top-level menu for one with the exact text, &
        // mnemonic included.
        const auto item = [&app](const QString& text) -> QAction* {
            for (const QAction* menu : app.MainWindow()->menuBar()->actions()) {
                for (QAction* action : menu->menu()->actions()) {
                    if (action->text() == text) {
                        return action;
                    }
                }
            }
            return nullptr;
        };
        QAction* exportItem = item(QStringLiteral("E&xport seeds..."));
        QAction* importItem = item(QStringLiteral("&Import seeds..."));
        QVERIFY(exportItem != nullptr && importItem != nullptr);

        std::vector<std::string> exported;
        int rows = -1;
        {
            // Records what the export dialog shows, then closes it and any other modal window.
            const ModalWatcher watcher([&](QWidget* modal) {
                if (auto* dialog = dynamic_cast<CSeedExportDlg*>(modal)) {
                    exported = dialog->Lines();
                    rows = dialog->SeedList()->rowCount();
                }
                modal->close();
            });
            exportItem->trigger();
            // Only the export dialog opened.
            QCOMPARE(watcher.Seen(), 1);
        }
        QCOMPARE(exported, ExportSeedBook(book, {}));
        // Three rows: the forgotten entry is not listed.
        QCOMPARE(rows, 3);

        // The window's book, started anew on another device at a lower count.
        SeedBook other = book;
        // A recent start with a lower last count, which the import treats as the seed started
        // anew.
        other.entries[0].start = Now() - 30;
        other.entries[0].when = Now() - 30;
        other.entries[0].last = 20;
        const QString lines = Joined(ExportSeedBook(other, {}));
        QString question;
        bool pasted = false;
        {
            const ModalWatcher watcher([&](QWidget* modal) {
                // Back after a box that did not close it: closed, so that nothing is pressed twice.
                if (auto* dialog = dynamic_cast<CSeedImportDlg*>(modal); dialog != nullptr && !pasted) {
                    // Set before anything else, so if the dialog comes back here it is not filled
                    // or pressed a second time.
                    pasted = true;
                    dialog->Text()->setPlainText(lines);
                    // Pressed once this handler is done, so that it sees the question too.
                    QMetaObject::invokeMethod(dialog->Import(), &QPushButton::click, Qt::QueuedConnection);
                } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    question = box->text();
                    // The question is answered Yes. A box without Yes is closed.
                    if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                        yes->click();
                    } else {
                        box->close();
                    }
                } else {
                    modal->close();
                }
            });
            importItem->trigger();
            // Two modal windows are expected: the import dialog and its question.
            QCOMPARE(watcher.Seen(), 2);
        }
        QVERIFY2(question.contains(QStringLiteral("\notp-md5 ab1111: started anew, 85 → 20")), qPrintable(question));
        // The change is found in Folder(), the window's own book, which shows that the menu's
        // dialog worked on that book.
        const SeedBookLoad written = LoadSeedBookFile(Folder().toStdString());
        const SeedBookEntry* restarted = written.book.Find(1, "ab1111");
        QVERIFY(restarted != nullptr);
        QCOMPARE(restarted->last, 20);
    }
};

// Creates the QApplication and runs each private slot as a test, with init before and cleanup
// after each one.
QTEST_MAIN(TestSeedTransfer)
#include "tst_seed_transfer.moc"
