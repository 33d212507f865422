// The framework under the window: where the profile lives and what it keeps,
// the recent-file list, message boxes, and data exchange with a form.

#include "platform/application.h"
#include "platform/data_exchange.h"
#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "platform/form_view.h"
#include "platform/resources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// Template ids key Table().dialogs; control ids are what DoDataExchange and GetDlgItem find
// controls by. kSend and kLog recur in several templates, each of which builds its own form.
constexpr int kForm = 7;
constexpr int kLine = 10;
constexpr int kSecret = 11;
constexpr int kList = 12;
constexpr int kNotes = 13;

constexpr int kLabelledForm = 8;
constexpr int kName = 20;
constexpr int kSend = 21;
constexpr int kShort = 22;
constexpr int kLog = 23;

constexpr int kLongTexts = 9;
constexpr int kButtonColumn = 6;
constexpr int kNoteForm = 5;
constexpr int kNote = 24;

// Every position and size here is in dialog units, which DialogUnits turns into pixels for the
// checks below.
platform::ResourceTable MakeTable()
{
    namespace ws = platform::style;
    platform::ResourceTable table;
    platform::DialogTemplate form;
    form.size = QSize(100, 80);
    // Template order is the tab order checked in formFollowsTheTemplate: list, line, secret,
    // notes.
    form.controls = {
        {kList, platform::ControlKind::ComboBox, {}, QRect(5, 5, 60, 40), ws::kTabStop},
        {kLine, platform::ControlKind::Edit, {}, QRect(5, 20, 60, 12), ws::kBorder | ws::kTabStop},
        {kSecret, platform::ControlKind::Edit, {}, QRect(5, 35, 60, 12), ws::kBorder | ws::kTabStop | ws::kPassword},
        {kNotes,
         platform::ControlKind::Edit,
         {},
         QRect(5, 50, 60, 24),
         ws::kBorder | ws::kTabStop | ws::kMultiline | ws::kReadOnly},
    };
    // Items attach to a control by id and keep their order, so 0 to 2 are the valid indices that
    // dataExchangeBothWays uses and 3 is one past the end.
    form.listItems = {{kList, QStringLiteral("zero")}, {kList, QStringLiteral("one")}, {kList, QStringLiteral("two")}};
    table.dialogs[kForm] = form;

    // Labels after their fields, as resource editors write them; the first is too long for its column.
    platform::DialogTemplate labelled;
    labelled.size = QSize(120, 90);
    // Labels carry id -1, so no exchange can reach them; each pairs with the field on the same
    // row, at tops 5, 20, 35 and 50, and the one on row 20 sits beside a button.
    labelled.controls = {
        {kName, platform::ControlKind::Edit, {}, QRect(30, 5, 80, 12), ws::kBorder | ws::kTabStop},
        {kSend, platform::ControlKind::PushButton, QStringLiteral("Send"), QRect(70, 20, 40, 12), ws::kTabStop},
        {kShort, platform::ControlKind::Edit, {}, QRect(30, 35, 30, 12), ws::kBorder | ws::kTabStop},
        {kLog,
         platform::ControlKind::Edit,
         {},
         QRect(30, 50, 80, 35),
         ws::kBorder | ws::kTabStop | ws::kMultiline | ws::kReadOnly},
        {-1, platform::ControlKind::Label, QStringLiteral("&Name of the thing:"), QRect(5, 5, 24, 8), 0},
        {-1, platform::ControlKind::Label, QStringLiteral("Beside a button"), QRect(5, 20, 24, 8), 0},
        {-1, platform::ControlKind::Label, QStringLiteral("Short:"), QRect(5, 35, 24, 8), 0},
        {-1, platform::ControlKind::Label, QStringLiteral("Log"), QRect(5, 50, 20, 8), 0},
    };
    table.dialogs[kLabelledForm] = labelled;

    // Texts far longer than the template measured, as translations bring them.
    platform::DialogTemplate longTexts;
    longTexts.size = QSize(60, 40);
    // The button spans 20 to 55 of a 60-wide form, leaving a 5-unit margin on its right that
    // longTextsWidenTheirControlsAndTheForm expects to be kept.
    longTexts.controls = {
        {-1, platform::ControlKind::Label, QStringLiteral("A label far wider than its box"), QRect(5, 5, 40, 8), 0},
        {kSend, platform::ControlKind::PushButton, QStringLiteral("&A button with a long name"), QRect(20, 20, 35, 12),
         ws::kTabStop},
    };
    table.dialogs[kLongTexts] = longTexts;

    // A button in the label column, under the label of the field beside it, as a Copy beside a result.
    platform::DialogTemplate buttonColumn;
    buttonColumn.size = QSize(120, 60);
    // The button sits in the label column (x 5) under "Log:", left of the field, which starts at x
    // 30.
    buttonColumn.controls = {
        {kLog, platform::ControlKind::Edit, {}, QRect(30, 5, 80, 40), ws::kBorder | ws::kTabStop | ws::kMultiline},
        {kSend, platform::ControlKind::PushButton, QStringLiteral("&A button with a long name"), QRect(5, 31, 20, 14),
         ws::kTabStop},
        {-1, platform::ControlKind::Label, QStringLiteral("Log:"), QRect(5, 5, 20, 8), 0},
    };
    table.dialogs[kButtonColumn] = buttonColumn;

    // A note under a field that takes the extra height.
    platform::DialogTemplate noted;
    noted.size = QSize(120, 60);
    // The note starts 4 units under the field, whose bottom is at 5 + 40 = 45, and its ws::kNote
    // style is what gives it the hide-when-empty behaviour tested in
    // noteGrowsTheWindowByItsLinesAndGoesAgain.
    noted.controls = {
        {kLog, platform::ControlKind::Edit, {}, QRect(5, 5, 110, 40), ws::kBorder | ws::kTabStop | ws::kMultiline},
        {kNote, platform::ControlKind::Label, {}, QRect(5, 49, 110, 8), ws::kNote},
    };
    table.dialogs[kNoteForm] = noted;
    return table;
}

// Built on the first call and then shared by every Application the tests make, so all of them see
// the same templates.
const platform::ResourceTable& Table()
{
    static const platform::ResourceTable table = MakeTable();
    return table;
}

/** A form whose members are public, so a test can set and read them. */
class SampleForm : public platform::FormView {
public:
    // The id ties the form to its template; its controls exist only after Create.
    SampleForm() : platform::FormView(kForm) {}
    QString line;
    QString secret;
    // -1 means no selection, matching what a fresh combo box reports.
    int index = -1;
    QString notes;

protected:
    // Each call moves one member to its control or back, the way UpdateData's argument decides.
    void DoDataExchange(platform::DataExchange& dx) override
    {
        dx.Text(kLine, line);
        dx.ListIndex(kList, index);
        dx.Text(kSecret, secret);
        dx.Text(kNotes, notes);
    }
};

class LabelledForm : public platform::FormView {
public:
    LabelledForm() : platform::FormView(kLabelledForm) {}
};

class LongTextsForm : public platform::FormView {
public:
    LongTextsForm() : platform::FormView(kLongTexts) {}
};

class ButtonColumnForm : public platform::FormView {
public:
    ButtonColumnForm() : platform::FormView(kButtonColumn) {}
};

class NoteForm : public platform::FormView {
public:
    NoteForm() : platform::FormView(kNoteForm) {}
    QString note;

protected:
    // The note is the only exchanged member; whether its text is empty decides whether the label
    // shows.
    void DoDataExchange(platform::DataExchange& dx) override { dx.Text(kNote, note); }
};

// The path the profile is expected at: <config home>/<registry key>/<executable base name>.conf,
// where init sets the key to "Quillet".
QString ExpectedProfilePath(const QString& configHome)
{
    return configHome + QStringLiteral("/Quillet/")
        + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".conf");
}

}  // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private:
    // A new temporary directory per test, named by XDG_CONFIG_HOME, so no test reads a profile
    // that another test wrote.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<platform::Application> m_app;

    QString ProfileFile() const { return ExpectedProfilePath(m_config->path()); }

    // The parent folder is made first because QFile does not create folders; a failed open records
    // the failure and returns from this helper only.
    void WriteProfileFile(const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(ProfileFile()).path());
        QFile file(ProfileFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private slots:
    // XDG_CONFIG_HOME is set before the Application exists, so whenever it resolves its profile
    // path, that path lands in the temporary directory.
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        qputenv("XDG_CONFIG_HOME", m_config->path().toLocal8Bit());
        m_app = std::make_unique<platform::Application>(Table());
        m_app->SetRegistryKey(QStringLiteral("Quillet"));
    }

    // The Application goes first, while the directory it points at still exists; then the
    // directory and any profile in it are removed.
    void cleanup()
    {
        m_app.reset();
        m_config.reset();
    }

    void profileLivesUnderTheKeyAndTheApplicationName()
    {
        QCOMPARE(m_app->ProfilePath(), ProfileFile());
        QVERIFY(m_app->WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("LastMethod"), 3));
        const QSettings written(ProfileFile(), QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("Settings/LastMethod")).toInt(), 3);
    }

    // Rows give the file to write, the number expected back for LastMethod with default 42, and
    // the text for LastChallenge with default "fallback": a negative stored value comes back as
    // is, while unparsable numbers, keys in another section and unreadable content give the
    // defaults.
    void profileReads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");

        // A null QByteArray tells profileReads to write no file at all, which differs from writing
        // an empty one.
        QTest::newRow("no file") << QByteArray() << 42 << QStringLiteral("fallback");
        QTest::newRow("stored") << QByteArray("[Settings]\nLastMethod=2\nLastChallenge=98 TeSt\n") << 2
                                << QStringLiteral("98 TeSt");
        QTest::newRow("negative") << QByteArray("[Settings]\nLastMethod=-1\n") << -1 << QStringLiteral("fallback");
        QTest::newRow("not a number") << QByteArray("[Settings]\nLastMethod=two\n") << 42 << QStringLiteral("fallback");
        QTest::newRow("other section") << QByteArray("[Other]\nLastMethod=2\nLastChallenge=x\n") << 42
                                       << QStringLiteral("fallback");
        // The length is given explicitly so the embedded NUL bytes reach the file; built from the
        // pointer alone, the array would stop at the first NUL.
        static constexpr char kJunk[] = "\x00\xff[Set\ntings\x01=\x02\n[\x00LastMethod";
        QTest::newRow("binary junk") << QByteArray(kJunk, sizeof kJunk - 1) << 42 << QStringLiteral("fallback");
    }

    void profileReads()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, number);
        QFETCH(QString, text);
        if (!content.isNull()) {
            WriteProfileFile(content);
        }
        QCOMPARE(m_app->GetProfileInt(QStringLiteral("Settings"), QStringLiteral("LastMethod"), 42), number);
        QCOMPARE(m_app->GetProfileString(QStringLiteral("Settings"), QStringLiteral("LastChallenge"),
                                         QStringLiteral("fallback")),
                 text);
    }

    // Each value is written, and then read back by a fresh Application, and must compare equal to
    // what was written.
    void profileStringsRoundTripExactly_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("98 TeSt");
        // "12 " counts down to "11 ": the trailing space must come back.
        QTest::newRow("trailing space") << QStringLiteral("11 ");
        QTest::newRow("inner spaces and quotes") << QStringLiteral("7 \"a b\";c,d=e");
        // A null string compares equal to an empty one, so this row demands an empty value back
        // rather than "fallback".
        QTest::newRow("empty") << QString();
        QTest::newRow("non-Latin") << QStringLiteral("3 s\u00e9\u0141d");
    }

    // Recreating the Application makes the read come from the file rather than from anything the
    // first instance still holds.
    void profileStringsRoundTripExactly()
    {
        QFETCH(QString, value);
        QVERIFY(m_app->WriteProfileString(QStringLiteral("Settings"), QStringLiteral("LastChallenge"), value));
        m_app.reset();
        m_app = std::make_unique<platform::Application>(Table());
        m_app->SetRegistryKey(QStringLiteral("Quillet"));
        QCOMPARE(m_app->GetProfileString(QStringLiteral("Settings"), QStringLiteral("LastChallenge"),
                                         QStringLiteral("fallback")),
                 value);
    }

    // Both rows make the profile path impossible to use as a file: either a file where the key
    // folder should be, or a folder where the .conf file should be.
    void unusableProfileFailsQuietly_data()
    {
        QTest::addColumn<bool>("keyIsAFile");
        QTest::newRow("key folder is a file") << true;
        QTest::newRow("profile is a folder") << false;
    }

    // The write must report failure, and the read must quietly return its default.
    void unusableProfileFailsQuietly()
    {
        QFETCH(bool, keyIsAFile);
        if (keyIsAFile) {
            // Opening for writing creates an empty file; the QFile closes it when it goes out of
            // scope.
            QFile blocker(m_config->path() + QStringLiteral("/Quillet"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(ProfileFile()));
        }
        QVERIFY(!m_app->WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("LastMethod"), 1));
        QCOMPARE(m_app->GetProfileInt(QStringLiteral("Settings"), QStringLiteral("LastMethod"), 0), 0);
    }

    // The profile has only File1 and File3; the list keeps their slots and leaves empty strings in
    // the gaps, and saving writes back only the filled slots while keeping the Settings section.
    void recentFileListIsLoadedAndSavedButNeverFilled()
    {
        WriteProfileFile(
            "[Recent%20File%20List]\nFile1=/tmp/a.txt\nFile3=/tmp/c.txt\n"
            "[Settings]\nLastMethod=1\n");
        // The argument is the number of slots, which fixes RecentFiles() at four entries.
        m_app->LoadStdProfileSettings(4);
        QCOMPARE(m_app->RecentFiles(),
                 QStringList({QStringLiteral("/tmp/a.txt"), QString(), QStringLiteral("/tmp/c.txt"), QString()}));
        QCOMPARE(m_app->ExitInstance(), 0);

        const QSettings saved(ProfileFile(), QSettings::IniFormat);
        QCOMPARE(saved.value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/tmp/a.txt"));
        QVERIFY(!saved.contains(QStringLiteral("Recent File List/File2")));
        QCOMPARE(saved.value(QStringLiteral("Recent File List/File3")).toString(), QStringLiteral("/tmp/c.txt"));
        QCOMPARE(saved.value(QStringLiteral("Settings/LastMethod")).toInt(), 1);
    }

    // With nothing loaded and nothing to save, ExitInstance must not create the profile at all.
    void emptyRecentFileListWritesNoProfile()
    {
        m_app->LoadStdProfileSettings(4);
        QCOMPARE(m_app->RecentFiles(), QStringList(4, QString()));
        m_app->ExitInstance();
        QVERIFY(!QFileInfo::exists(ProfileFile()));
    }

    // Each platform icon flag must show as the matching QMessageBox icon.
    void messageBox_data()
    {
        QTest::addColumn<unsigned>("type");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::newRow("stop") << platform::kIconStop << QMessageBox::Critical;
        QTest::newRow("exclamation") << platform::kIconExclamation << QMessageBox::Warning;
        QTest::newRow("information") << platform::kIconInformation << QMessageBox::Information;
    }

    // MessageBox blocks in a modal loop, so the box is only seen from inside it: a 5 ms timer
    // polls for the active modal widget, records what it shows and clicks OK, which ends the loop;
    // the timer stops itself on the first box so it clicks only once.
    void messageBox()
    {
        QFETCH(unsigned, type);
        QFETCH(QMessageBox::Icon, icon);
        QString text;
        QString caption;
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        QList<QAbstractButton*> buttons;
        bool modal = false;
        QTimer closer;
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            closer.stop();
            text = box->text();
            caption = box->windowTitle();
            shown = box->icon();
            buttons = box->buttons();
            modal = box->isModal();
            box->button(QMessageBox::Ok)->click();
        });
        closer.start();
        // The markup and the ampersand must reach the box unchanged, and the caption is the
        // executable's base name.
        QCOMPARE(m_app->MessageBox(QStringLiteral("Text <b>as is</b> & more"), type), platform::kIdOk);

        QCOMPARE(text, QStringLiteral("Text <b>as is</b> & more"));
        QCOMPARE(caption, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        QCOMPARE(shown, icon);
        QCOMPARE(buttons.size(), 1);
        QVERIFY(modal);
    }

    void questionBox_data()
    {
        QTest::addColumn<int>("answer");  // 0 Enter, 1 Escape, 2 closing the box, 3 a click on `go`
        QTest::addColumn<int>("result");
        // Enter lands on the default "&Stay" and so gives kIdCancel, like Escape and closing; only
        // a click on "&Go on" gives kIdOk.
        QTest::newRow("Enter") << 0 << platform::kIdCancel;
        QTest::newRow("Escape") << 1 << platform::kIdCancel;
        QTest::newRow("closed") << 2 << platform::kIdCancel;
        QTest::newRow("go clicked") << 3 << platform::kIdOk;
    }

    /** Only the one deliberate choice goes on; everything a hurried hand does stays. */
    void questionBox()
    {
        QFETCH(int, answer);
        QFETCH(int, result);
        QString text;
        QString defaultButton;
        QStringList buttons;
        QTimer answerer;
        answerer.setInterval(5);
        connect(&answerer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            answerer.stop();
            text = box->text();
            // A box with no default button records an empty name, which then fails the comparison
            // with "&Stay".
            defaultButton = box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
            for (const QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            switch (answer) {
            case 0:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case 2:
                box->close();
                break;
            default:
                // The button is found by its full text, ampersand included.
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == QStringLiteral("&Go on")) {
                        button->click();
                    }
                }
            }
        });
        answerer.start();
        QCOMPARE(m_app->QuestionBox(QStringLiteral("Sure <b>?</b>"), QStringLiteral("&Go on"), QStringLiteral("&Stay"),
                                    platform::kIconExclamation),
                 result);
        QCOMPARE(text, QStringLiteral("Sure <b>?</b>"));
        QCOMPARE(defaultButton, QStringLiteral("&Stay"));
        // Sorted so the check does not depend on the order the box lays its buttons out in.
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("&Go on"), QStringLiteral("&Stay")}));
    }

    // An empty note keeps the label hidden; text shows it, raises the form's minimum height by
    // more than three lines, and clearing it hides the label and restores the minimum size
    // exactly.
    void noteGrowsTheWindowByItsLinesAndGoesAgain()
    {
        QMainWindow host;
        // setCentralWidget gives the form to the window, which deletes it with itself.
        auto* form = new NoteForm;
        QVERIFY(form->Create(&host));
        host.setCentralWidget(form);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        auto* note = qobject_cast<QLabel*>(form->GetDlgItem(kNote));
        QWidget* log = form->GetDlgItem(kLog);
        // Taken while the note is still empty, so the last check can compare against it.
        const QSize natural = form->minimumSize();
        QVERIFY(!note->isVisible());

        // Twelve repeats plus a forced break give a text that wraps over well more than three
        // lines at the form's width.
        for (int i = 0; i < 12; ++i) {
            form->note += QStringLiteral("A note that wraps over several lines. ");
        }
        form->note += QStringLiteral("\nAnd a line of its own.");
        form->UpdateData(false);
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), form->note);
        QVERIFY(form->minimumHeight() > natural.height() + 3 * note->fontMetrics().height());
        // Whole at once, in a window that grew for it, without a click.
        QVERIFY(form->height() >= form->minimumHeight());
        QVERIFY(form->rect().contains(note->geometry()));
        QVERIFY(note->height() >= note->heightForWidth(note->width()));
        QVERIFY(note->geometry().top() > log->geometry().bottom());
        QString read;
        // The swap leaves the member empty, so its value after the read can only have come from
        // the label.
        std::swap(read, form->note);
        form->UpdateData(true);
        QCOMPARE(form->note, read);

        // Taller: the field takes the room and the note moves down with it.
        const QRect logBefore = log->geometry();
        const QRect noteBefore = note->geometry();
        // QTRY_COMPARE waits because the layout follows the resize through queued events.
        host.resize(host.size() + QSize(0, 40));
        QTRY_COMPARE(log->geometry(), logBefore.adjusted(0, 0, 0, 40));
        QCOMPARE(note->geometry(), noteBefore.translated(0, 40));

        form->note.clear();
        form->UpdateData(false);
        QVERIFY(!note->isVisible());
        QCOMPARE(form->minimumSize(), natural);
    }

    // Indices outside 0 to 2 show no selection, and reading back then gives -1 rather than the
    // index that was written.
    void dataExchangeBothWays_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shown");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 2 << 2;
        QTest::newRow("none") << -1 << -1;
        QTest::newRow("past the end") << 3 << -1;
        QTest::newRow("far out") << 7 << -1;
    }

    void dataExchangeBothWays()
    {
        QFETCH(int, index);
        QFETCH(int, shown);
        QWidget host;
        auto* form = new SampleForm;
        QVERIFY(form->Create(&host));
        auto* list = qobject_cast<QComboBox*>(form->GetDlgItem(kList));
        auto* line = qobject_cast<QLineEdit*>(form->GetDlgItem(kLine));
        auto* secret = qobject_cast<QLineEdit*>(form->GetDlgItem(kSecret));
        auto* notes = qobject_cast<QPlainTextEdit*>(form->GetDlgItem(kNotes));
        // Each cast fails to nullptr unless the template kind and style give that widget class: a
        // multiline edit becomes a QPlainTextEdit and a plain edit a QLineEdit.
        QVERIFY(list != nullptr && line != nullptr && secret != nullptr && notes != nullptr);
        QCOMPARE(list->count(), 3);
        // The items are loaded, yet nothing is selected until an exchange sets an index.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
        QVERIFY(notes->isReadOnly());

        form->index = index;
        // The trailing space must survive the round trip both ways.
        form->line = QStringLiteral("12 seed ");
        form->secret = QStringLiteral("pass");
        form->notes = QStringLiteral("SIX WORDS ARE HERE AND NOW ");
        form->UpdateData(false);
        QCOMPARE(list->currentIndex(), shown);
        QCOMPARE(line->text(), QStringLiteral("12 seed "));
        QCOMPARE(secret->text(), QStringLiteral("pass"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("SIX WORDS ARE HERE AND NOW "));

        // 99 is a value no control holds, so seeing it replaced proves the read wrote the member;
        // UpdateData(true) reports success.
        form->index = 99;
        form->line.clear();
        form->secret.clear();
        form->notes.clear();
        QVERIFY(form->UpdateData(true));
        QCOMPARE(form->index, shown);
        QCOMPARE(form->line, QStringLiteral("12 seed "));
        QCOMPARE(form->secret, QStringLiteral("pass"));
        QCOMPARE(form->notes, QStringLiteral("SIX WORDS ARE HERE AND NOW "));
    }

    void formFollowsTheTemplate()
    {
        QWidget host;
        auto* form = new SampleForm;
        QVERIFY(form->Create(&host));
        // Sizes must match the scaled template exactly, so nothing is added around the controls of
        // a form whose labels already fit.
        const platform::DialogUnits units(platform::DialogFont());
        QCOMPARE(form->minimumSize(), units.ToPixels(QSize(100, 80)));
        QCOMPARE(form->GetDlgItem(kLine)->geometry(), units.ToPixels(QRect(5, 20, 60, 12)));
        // Template order is tab order.
        QCOMPARE(form->GetDlgItem(kList)->nextInFocusChain(), form->GetDlgItem(kLine));
        QCOMPARE(form->GetDlgItem(kLine)->nextInFocusChain(), form->GetDlgItem(kSecret));
        QCOMPARE(form->GetDlgItem(kSecret)->nextInFocusChain(), form->GetDlgItem(kNotes));
        // An id the template does not have yields nullptr.
        QVERIFY(form->GetDlgItem(99) == nullptr);
    }

    // Each label is matched with its field by row; the accessible name drops the ampersand and a
    // trailing colon, so "&Name of the thing:" gives "Name of the thing", while the button, whose
    // own text names it, gets no label and an empty name.
    void labelsNameTheFieldBesideThem()
    {
        QWidget host;
        auto* form = new LabelledForm;
        QVERIFY(form->Create(&host));
        QMap<QString, QWidget*> buddies;
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            buddies.insert(label->text(), label->buddy());
        }
        QCOMPARE(buddies.value(QStringLiteral("&Name of the thing:")), form->GetDlgItem(kName));
        QCOMPARE(buddies.value(QStringLiteral("Short:")), form->GetDlgItem(kShort));
        QCOMPARE(buddies.value(QStringLiteral("Log")), form->GetDlgItem(kLog));
        // A button says what it is itself.
        QVERIFY(buddies.contains(QStringLiteral("Beside a button")));
        QCOMPARE(buddies.value(QStringLiteral("Beside a button")), nullptr);

        QCOMPARE(form->GetDlgItem(kName)->accessibleName(), QStringLiteral("Name of the thing"));
        QCOMPARE(form->GetDlgItem(kShort)->accessibleName(), QStringLiteral("Short"));
        QCOMPARE(form->GetDlgItem(kLog)->accessibleName(), QStringLiteral("Log"));
        QVERIFY(form->GetDlgItem(kSend)->accessibleName().isEmpty());
    }

    // The first label is too long for its 24-unit column, so the column widens to fit it and every
    // control to its right moves by the same shift; the label keeps its x, and the form's minimum
    // width grows by that shift.
    void labelColumnWidensAndTheRestFollows()
    {
        QWidget host;
        auto* form = new LabelledForm;
        QVERIFY(form->Create(&host));
        const platform::DialogUnits units(platform::DialogFont());
        const QLabel* longest = nullptr;
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            if (label->buddy() == form->GetDlgItem(kName)) {
                longest = label;
            }
        }
        QVERIFY(longest != nullptr);
        QVERIFY(longest->width() >= longest->sizeHint().width());
        QVERIFY(longest->geometry().right() < form->GetDlgItem(kName)->x());

        // The shift is measured on the name field alone and then required of all four controls.
        const int shift = form->GetDlgItem(kName)->x() - units.ToPixels(QRect(30, 5, 80, 12)).x();
        QVERIFY(shift > 0);
        const QList<std::pair<int, QRect>> moved{{kName, QRect(30, 5, 80, 12)},
                                                 {kSend, QRect(70, 20, 40, 12)},
                                                 {kShort, QRect(30, 35, 30, 12)},
                                                 {kLog, QRect(30, 50, 80, 35)}};
        for (const auto& [id, box] : moved) {
            QCOMPARE(form->GetDlgItem(id)->geometry(), units.ToPixels(box).translated(shift, 0));
        }
        QCOMPARE(longest->x(), units.ToPixels(QRect(5, 5, 24, 8)).x());
        QCOMPARE(form->minimumSize(), units.ToPixels(QSize(120, 90)) + QSize(shift, 0));
        // The size hint equals the minimum, so the form asks for no more than its widened
        // template.
        QCOMPARE(form->sizeHint(), form->minimumSize());
    }

    void longTextsWidenTheirControlsAndTheForm()
    {
        QWidget host;
        auto* form = new LongTextsForm;
        QVERIFY(form->Create(&host));
        const platform::DialogUnits units(platform::DialogFont());
        const auto* label = form->findChild<QLabel*>();
        auto* button = qobject_cast<QPushButton*>(form->GetDlgItem(kSend));
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(label->width() > units.ToPixels(QSize(40, 8)).width());
        // The button at the right edge grows to the left as far as the left margin, then to the right.
        const QRect box = units.ToPixels(QRect(20, 20, 35, 12));
        // Measured without the ampersand, which is not drawn as text.
        QVERIFY(button->width() > button->fontMetrics().horizontalAdvance(QStringLiteral("A button with a long name")));
        // Growing left stops at the label's x, the template's 5-unit left margin.
        QCOMPARE(button->x(), units.ToPixels(QRect(5, 5, 40, 8)).x());
        // The form takes the overhang and keeps the template's margin beside it.
        const int margin = units.ToPixels(QSize(60, 40)).width() - box.right() - 1;
        // In units the template leaves 60 − (20 + 35) = 5 to the right of the button; that margin
        // in pixels is added after whichever of label or button reaches further right.
        QCOMPARE(form->minimumWidth(), std::max(label->geometry().right(), button->geometry().right()) + 1 + margin);
        QVERIFY(form->rect().contains(label->geometry()));
        QVERIFY(form->rect().contains(button->geometry()));
    }

    // A button in the label column widens that column as a long label does: the button keeps its
    // x, the field moves right past it without overlap, and the field still fits in the form.
    void aButtonInTheLabelColumnWidensItAsALabelDoes()
    {
        QWidget host;
        auto* form = new ButtonColumnForm;
        QVERIFY(form->Create(&host));
        const platform::DialogUnits units(platform::DialogFont());
        auto* button = qobject_cast<QPushButton*>(form->GetDlgItem(kSend));
        QWidget* field = form->GetDlgItem(kLog);
        QVERIFY(button->width() > button->fontMetrics().horizontalAdvance(QStringLiteral("A button with a long name")));
        QCOMPARE(button->x(), units.ToPixels(QRect(5, 31, 20, 14)).x());
        QVERIFY(button->geometry().right() < field->x());
        QVERIFY(!button->geometry().intersects(field->geometry()));
        QVERIFY(form->rect().contains(field->geometry()));
    }

    // Extra width goes to the fields that reach the right edge and moves the button there, and
    // extra height goes to the log at the bottom; the Short field, which ends short of the edge,
    // keeps its box.
    void extraRoomGoesToTheRightAndBottomEdges()
    {
        QWidget host;
        auto* form = new LabelledForm;
        QVERIFY(form->Create(&host));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QMap<int, QRect> natural;
        for (const int id : {kName, kSend, kShort, kLog}) {
            natural[id] = form->GetDlgItem(id)->geometry();
        }
        const QSize size = form->size();

        // 40 more wide and 30 more high: the name field and the log stretch, the Send button moves
        // right, and Short stays put.
        form->resize(size + QSize(40, 30));
        QCOMPARE(form->GetDlgItem(kName)->geometry(), natural[kName].adjusted(0, 0, 40, 0));
        QCOMPARE(form->GetDlgItem(kSend)->geometry(), natural[kSend].translated(40, 0));
        QCOMPARE(form->GetDlgItem(kShort)->geometry(), natural[kShort]);
        QCOMPARE(form->GetDlgItem(kLog)->geometry(), natural[kLog].adjusted(0, 0, 40, 30));

        // Asked for less than its natural size, the form keeps its natural layout.
        form->resize(size - QSize(30, 30));
        // Every control keeps its natural box, so a small window clips the form instead of
        // squeezing it.
        for (const int id : {kName, kSend, kShort, kLog}) {
            QCOMPARE(form->GetDlgItem(id)->geometry(), natural[id]);
        }
    }
};

// QTEST_MAIN makes the QApplication the widgets need and runs each private slot as a test, with
// init before and cleanup after every test function.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
