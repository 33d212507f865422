// The window in each of its languages, offscreen: the English texts exactly as
// written where no translation applies, every translation shown with the method
// names, the six words and the notation of the challenge left alone, access keys
// that do not clash, and no text that overlaps another control or is cut off, in
// the form, the About box, the two messages, the progress dialog, the seed
// book's questions and the form with the seed book's notes under the result.

#include "app/about_dlg.h"
#include "app/pendra_app.h"
#include "app/pendra_view.h"
#include "app/res/resource.h"
#include "app/seed_export_dlg.h"
#include "app/seed_import_dlg.h"
#include "platform/application.h"
#include "platform/frame_wnd.h"
#include "tests/app/app_test_util.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <set>

namespace {

const QStringList kTranslated{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("pt_BR"),
                              QStringLiteral("ja")};
// Part of the bad-challenge message that every translation must keep unchanged.
const QString kNotation = QStringLiteral("[iter] <space> [seed]");
// Method names in combo order; index 1, otp-md5, is the one the calculations in this file use.
const QStringList kMethods{QStringLiteral("otp-md4"), QStringLiteral("otp-md5"), QStringLiteral("otp-sha1"),
                           QStringLiteral("otp-rmd160")};

/** Everything the window says, as it shows it. */
struct Shown {
    QStringList menu;  // each pop-up's title, then its items
    // Form labels in findChildren order, without the note label.
    QStringList labels;
    QString calculate;
    QString copy;
    QString aboutTitle;
    QStringList aboutLabels;
    // Text of the box shown for the challenge "99TeSt".
    QString badChallenge;
    // Text of the box shown when no method is selected.
    QString unknownMethod;
    QString progress;
    QString cancel;
    QString question;             // both of the seed book's questions at once
    QStringList questionButtons;  // the one that answers anyway first
    QString note;                 // the notes of an answer given anyway at a low count
    QString forget;
    QStringList forgetButtons;  // the one that forgets first
    // "Export seeds...": title, labels, check boxes, the warning on checks, buttons, then the list's headers.
    QStringList exportTexts;
    QStringList exportKeys;  // the texts of the controls with access keys
    // "Import seeds...": title, label, buttons; then its question on a lowered count.
    QStringList importTexts;
    QString importQuestion;
};

/** The text as drawn: without access-key marks. */
QString Drawn(const QString& text)
{
    // "&&" is parked as \x01 before single marks are removed and then restored, so a literal
    // ampersand survives: "Save && E&xit" becomes "Save & Exit".
    QString drawn = text;
    drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    drawn.remove(QLatin1Char('&'));
    drawn.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return drawn;
}

/** The access keys of some texts, lower-cased; a key used twice shows up in `clashes`. */
void AccessKeys(const QStringList& texts, QStringList& clashes)
{
    // insert's second member is false when the lower-cased key is already present, so "&File" then
    // "&forget" puts "&forget" in clashes; texts without a mark are ignored.
    std::set<QString> keys;
    for (const QString& text : texts) {
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
        if (at >= 0 && !keys.insert(text.mid(at + 1, 1).toLower()).second) {
            clashes << text;
        }
    }
}

/**
 * No visible control of `parent` overlaps another, each lies inside it, and each
 * label or button has room for its whole text.
 */
void ExpectFits(const QWidget* parent, const QString& where)
{
    // Only direct, visible children that are not windows of their own are compared; nested
    // controls are checked by calling this again on each container, as the About box code does.
    QList<const QWidget*> shown;
    for (const QWidget* child : parent->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow()) {
            shown << child;
        }
    }
    // j starts after i, so each pair is compared once.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* control = shown[i];
        const QString name = where + QStringLiteral(": ") + control->metaObject()->className();
        // Child geometry is in the parent's coordinates, hence the comparison with parent->rect().
        QVERIFY2(parent->rect().contains(control->geometry()), qPrintable(name + QStringLiteral(" sticks out")));
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QVERIFY2(!control->geometry().intersects(shown[j]->geometry()),
                     qPrintable(name + QStringLiteral(" overlaps ") + shown[j]->metaObject()->className()));
        }
        if (const auto* label = qobject_cast<const QLabel*>(control); label != nullptr && !label->text().isEmpty()) {
            const QString text = name + QStringLiteral(" '") + label->text() + QStringLiteral("' is cut off");
            // A wrapping label needs the height it asks for at its current width; a single-line
            // label needs its preferred width and one line's height.
            if (label->wordWrap()) {
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(text));
            } else {
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(text));
                QVERIFY2(label->height() >= label->fontMetrics().height(), qPrintable(text));
            }
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(control); button != nullptr) {
            // Compared with the drawn text, marks removed, and strictly wider, since a button
            // exactly as wide as its text has no room left for its frame.
            QVERIFY2(button->width() > button->fontMetrics().horizontalAdvance(Drawn(button->text())),
                     qPrintable(name + QStringLiteral(" '") + button->text() + QStringLiteral("' is cut off")));
        }
    }
}

}  // namespace

// Each test starts the app in a language, opens every window it can show, then compares texts and
// checks layout; one test runs the scripted executable in a child process instead.
class TestTranslations : public QObject {
    Q_OBJECT

private:
    // Created per test function in init; cleanup drops the app first and then reloads the C
    // translations so the next test starts in English.
    std::unique_ptr<app_test::ConfigFolder> m_config;
    std::unique_ptr<CPendraApp> m_app;

    /** Starts the window in `language`; returns the language of the catalogue loaded, empty for none. */
    QString Start(const QString& language)
    {
        // Loaded before the app is created so every text it builds is already in that language.
        const QString loaded = platform::LoadTranslations(QLocale(language), QStringLiteral("quillet"),
                                                          QStringLiteral(QUILLET_TRANSLATIONS_DIR));
        m_app = std::make_unique<CPendraApp>();
        if (!m_app->InitInstance()) {
            // Neither empty nor a language code, so the comparisons on Start's result fail visibly
            // when the window cannot start.
            return QStringLiteral("(no window)");
        }
        return loaded;
    }

    template <class T>
    [[nodiscard]] T* Item(int id) const
    {
        return app_test::FormItem<T>(*m_app, id);
    }

    /** Presses Calculate on `challenge` and returns what the one box it opens says, checking that it fits. */
    QString MessageFor(const QString& challenge)
    {
        app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), challenge);
        app_test::Type(Item<QLineEdit>(IDC_PASSWORD), QStringLiteral("This is a test."));
        QString text;
        // Only message boxes are handled; each one's text is kept, so with the one box expected
        // the result is its text.
        const app_test::ModalWatcher watcher([&text](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                return;
            }
            text = box->text();
            ExpectFits(box, QStringLiteral("message box"));
            box->button(QMessageBox::Ok)->click();
        });
        // Returns once the watcher has clicked OK and the modal box has closed.
        QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        return text;
    }

    /** Opens everything the window can show, checks that it fits, and reports its texts. */
    Shown ShowEverything()
    {
        Shown shown;
        platform::Frame* frame = m_app->MainWindow();
        // Titles and items in menu order: File, About, Exit, Options and then the five Options
        // items, so index 3 is the Options title and 4 to 8 its items, as eachTranslation relies
        // on.
        const QList<QAction*> menus = frame->menuBar()->actions();
        for (const QAction* menu : menus) {
            shown.menu << menu->text();
            for (const QAction* item : menu->menu()->actions()) {
                if (!item->isSeparator()) {
                    shown.menu << item->text();
                }
            }
        }
        QWidget* view = frame->GetActiveView();
        ExpectFits(view, QStringLiteral("form"));
        for (const QLabel* label : view->findChildren<QLabel*>()) {
            // The note is kept out here and read into Shown::note after the seed book answer.
            if (label != Item<QLabel>(IDC_NOTE)) {
                shown.labels << label->text();
            }
        }
        shown.calculate = Item<QPushButton>(IDC_CALCULATE)->text();
        shown.copy = Item<QPushButton>(IDC_COPY)->text();

        {
            // Labels with a pixmap are the icon and are skipped; each direct child is also
            // checked, since the box's own direct children may hold the texts.
            const app_test::ModalWatcher watcher([&shown](QWidget* modal) {
                auto* about = dynamic_cast<CAboutDlg*>(modal);
                if (about == nullptr) {
                    return;
                }
                shown.aboutTitle = about->windowTitle();
                for (const QLabel* label : about->findChildren<QLabel*>()) {
                    if (label->pixmap().isNull()) {
                        shown.aboutLabels << label->text();
                    }
                }
                for (const QWidget* part : about->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    ExpectFits(part, QStringLiteral("About box"));
                }
                ExpectFits(about, QStringLiteral("About box"));
                about->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            // Returns after the watcher has clicked OK on the About box.
            m_app->OnAppAbout();
        }

        shown.badChallenge = MessageFor(QStringLiteral("99TeSt"));
        // A valid challenge with no method selected, so the second box is the unknown-method
        // message.
        Item<QComboBox>(IDC_METHOD)->setCurrentIndex(-1);
        shown.unknownMethod = MessageFor(QStringLiteral("99 TeSt"));

        Item<QComboBox>(IDC_METHOD)->setCurrentIndex(0);
        // A count this high keeps the calculation running long enough for the progress dialog; the
        // watcher reads it and presses Cancel, and any other modal is closed.
        app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), QStringLiteral("2000000000 slow"));
        app_test::Type(Item<QLineEdit>(IDC_PASSWORD), QStringLiteral("secret"));
        {
            const app_test::ModalWatcher watcher([&shown](QWidget* modal) {
                auto* progress = qobject_cast<QProgressDialog*>(modal);
                if (progress == nullptr) {
                    modal->close();
                    return;
                }
                auto* cancel = progress->findChild<QPushButton*>();
                shown.progress = progress->labelText();
                shown.cancel = cancel->text();
                ExpectFits(progress, QStringLiteral("progress dialog"));
                cancel->click();
            });
            QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        }

        // The seed book: another pass phrase, 44 counts skipped, answered anyway.
        Item<QComboBox>(IDC_METHOD)->setCurrentIndex(1);
        // Answering count 50 gives seed "book" an entry that the next answer is compared with.
        app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), QStringLiteral("50 book"));
        app_test::Type(Item<QLineEdit>(IDC_PASSWORD), QStringLiteral("This is a test."));
        QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        // Count 5 with another pass phrase raises both questions in one box: counts 49 down to 6
        // would be skipped, 50 - 5 - 1 = 44.
        app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), QStringLiteral("5 book"));
        app_test::Type(Item<QLineEdit>(IDC_PASSWORD), QStringLiteral("Not the same."));
        // AnswerQuestion clicks the non-default button, in English "&Answer anyway", so the answer
        // is given and the note appears.
        shown.question = AnswerQuestion(
            shown.questionButtons, [this] { QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton); });
        shown.note = Item<QLabel>(IDC_NOTE)->text();
        // Checked again because the note adds text under the result.
        ExpectFits(view, QStringLiteral("form with notes"));
        ShowSeedTransfer(shown, frame);
        // Here the non-default button is "&Forget", so the seeds are forgotten after the transfer
        // dialogs have read the book.
        shown.forget =
            AnswerQuestion(shown.forgetButtons, [frame] { QVERIFY(frame->RouteCommand(ID_OPTIONS_FORGET_SEEDS)); });
        return shown;
    }

    /** The export dialog with the warning on checks shown, and the import's question on "book" lowered from 5 to 3. */
    static void ShowSeedTransfer(Shown& shown, platform::Frame* frame)
    {
        {
            const app_test::ModalWatcher watcher([&shown](QWidget* modal) {
                auto* dialog = dynamic_cast<CSeedExportDlg*>(modal);
                if (dialog == nullptr) {
                    modal->close();
                    return;
                }
                // Ticking the checks shows the warning; processEvents lets the layout settle
                // before it is measured.
                dialog->IncludeChecks()->setChecked(true);
                QCoreApplication::processEvents();
                ExpectFits(dialog, QStringLiteral("export dialog"));
                shown.exportTexts << dialog->windowTitle();
                for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                    // The page number label is skipped because it holds numbers only; labels with
                    // a buddy carry access keys and go to exportKeys as well.
                    if (label->isVisible() && !label->text().isEmpty() && label != dialog->PageNumber()) {
                        shown.exportTexts << label->text();
                        if (label->buddy() != nullptr) {
                            shown.exportKeys << label->text();
                        }
                    }
                }
                for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                    // Only buttons with a mark are recorded, both as texts and as keys.
                    if (button->isVisible() && button->text().contains(QLatin1Char('&'))) {
                        shown.exportTexts << button->text();
                        shown.exportKeys << button->text();
                    }
                }
                const QTableWidget* list = dialog->SeedList();
                for (int column = 0; column < list->columnCount(); ++column) {
                    shown.exportTexts << list->horizontalHeaderItem(column)->text();
                }
                dialog->close();
            });
            QVERIFY(frame->RouteCommand(ID_OPTIONS_EXPORT_SEEDS));
            // The export dialog must be the only modal.
            QCOMPARE(watcher.Seen(), 1);
        }
        bool imported = false;
        // The imported flag lets this branch run once; a later sighting of the dialog falls
        // through to the last branch and is closed.
        const app_test::ModalWatcher watcher([&](QWidget* modal) {
            if (auto* dialog = dynamic_cast<CSeedImportDlg*>(modal); dialog != nullptr && !imported) {
                imported = true;
                ExpectFits(dialog, QStringLiteral("import dialog"));
                shown.importTexts << dialog->windowTitle();
                for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                    shown.importTexts << label->text();
                }
                for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                    shown.importTexts << button->text();
                }
                // One line for seed book at count 3 stamped with the current time; the book holds
                // count 5, so the question proposes 5 → 3.
                dialog->Text()->setPlainText(
                    QStringLiteral("QUILLET-SEEDS:1 MD5:BOOK:3:%1:0:::").arg(static_cast<qint64>(std::time(nullptr))));
                // Once this handler is done, so that it sees the question too.
                QMetaObject::invokeMethod(dialog->Import(), &QPushButton::click, Qt::QueuedConnection);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                shown.importQuestion = box->text();
                ExpectFits(box, QStringLiteral("import question"));
                // No, so the seed book stays unchanged.
                box->button(QMessageBox::No)->click();
            } else {
                modal->close();
            }
        });
        QVERIFY(frame->RouteCommand(ID_OPTIONS_IMPORT_SEEDS));
        // The dialog, its question and one more modal closed by the last branch: three in all.
        QCOMPARE(watcher.Seen(), 3);
    }

    /**
     * Does `act` and answers the question box it opens with its other button,
     * the default one second in `buttons`; checks that the box fits and returns its text.
     */
    static QString AnswerQuestion(QStringList& buttons, const std::function<void()>& act)
    {
        QString text;
        const app_test::ModalWatcher watcher([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                modal->close();
                return;
            }
            text = box->text();
            ExpectFits(box, QStringLiteral("question box"));
            QAbstractButton* other = nullptr;
            // The last non-default button wins; the list is stored as other, then default.
            for (QAbstractButton* button : box->buttons()) {
                if (button != box->defaultButton()) {
                    other = button;
                }
            }
            // A failure here returns only from the lambda; the calling test goes on.
            QVERIFY(other != nullptr && box->defaultButton() != nullptr);
            buttons = QStringList{other->text(), box->defaultButton()->text()};
            other->click();
        });
        // Returns after the watcher has answered the box, so text is set by then.
        act();
        return text;
    }

private slots:
    void init()
    {
        m_config = std::make_unique<app_test::ConfigFolder>();
        QVERIFY(m_config->IsValid());
    }

    void cleanup()
    {
        m_app.reset();
        m_config.reset();
        // Undoes Start's catalogue so the next test begins in English.
        platform::LoadTranslations(QLocale::c(), QStringLiteral("quillet"), QStringLiteral(QUILLET_TRANSLATIONS_DIR));
    }

    void englishAsWritten_data()
    {
        QTest::addColumn<QString>("language");
        // No catalogue applies to these three, so Start must return an empty name.
        QTest::newRow("C") << QStringLiteral("C");
        QTest::newRow("English") << QStringLiteral("en_GB");
        QTest::newRow("Italian, which has no catalogue") << QStringLiteral("it_IT");
    }

    void englishAsWritten()
    {
        QFETCH(QString, language);
        QCOMPARE(Start(language), QString());
        const Shown shown = ShowEverything();
        // The nine menu entries in the order ShowEverything collects them.
        QCOMPARE(shown.menu,
                 QStringList({QStringLiteral("&File"), QStringLiteral("&About Quillet..."), QStringLiteral("E&xit"),
                              QStringLiteral("&Options"), QStringLiteral("&SHA-1 as RFC 2289"),
                              QStringLiteral("&Remember seeds"), QStringLiteral("E&xport seeds..."),
                              QStringLiteral("&Import seeds..."), QStringLiteral("&Forget all seeds...")}));
        QCOMPARE(shown.labels,
                 QStringList({QStringLiteral("Method:"), QStringLiteral("Challenge:"), QStringLiteral("Password:"),
                              QStringLiteral("Result:")}));
        QCOMPARE(shown.calculate, QStringLiteral("&Calculate"));
        QCOMPARE(shown.copy, QStringLiteral("Co&py"));
        QCOMPARE(shown.aboutTitle, QStringLiteral("About Quillet"));
        // The About labels without the icon label.
        QCOMPARE(shown.aboutLabels,
                 QStringList({QStringLiteral("Quillet Version 0.1"), QStringLiteral("S/Key compatible"),
                              QStringLiteral("OTP generator."), QStringLiteral("Build 1.0.0.1")}));
        QCOMPARE(shown.badChallenge, QStringLiteral("Challenge must be in the format of [iter] <space> [seed]!"));
        QCOMPARE(shown.unknownMethod, QStringLiteral("Unknown OTP generation method!"));
        QCOMPARE(shown.progress, QStringLiteral("Calculating the response..."));
        QCOMPARE(shown.cancel, QStringLiteral("Cancel"));
        // startsWith, because the question goes on past the skipped count.
        QVERIFY(shown.question.startsWith(
            QStringLiteral("This is not the pass phrase you used for this seed before.\n\nThe server asks for count 5, "
                           "but count 50 was already answered for this seed. This answer would give away 44 logins")));
        QCOMPARE(shown.questionButtons,
                 QStringList({QStringLiteral("&Answer anyway"), QStringLiteral("&Don't answer")}));
        QVERIFY(
            shown.note.startsWith(QStringLiteral("An answer on this seed was given past the skipped-counts warning")));
        QVERIFY(shown.note.endsWith(
            QStringLiteral("\nLogins left on this seed after this one: 5. \"quillet-cli --init\" re-initialises it.")));
        QCOMPARE(shown.forget,
                 QStringLiteral("Forget every seed Quillet remembers? The next answer on each seed is not checked."));
        QCOMPARE(shown.forgetButtons, QStringList({QStringLiteral("&Forget"), QStringLiteral("&Keep them")}));
        QCOMPARE(shown.exportTexts,
                 QStringList({QStringLiteral("Export Seeds"),
                              QStringLiteral("The checks narrow a guess at your pass phrase 65,536-fold for anyone who "
                                             "photographs these codes or reads these lines. Include them only to set "
                                             "up a new device: only a seed book that has no checks yet takes them."),
                              QStringLiteral("Seeds in the &book:"),
                              QStringLiteral("&Lines to import on the other device:"), QStringLiteral("Include &hosts"),
                              QStringLiteral("Include chec&ks (for setting up a new device)"), QStringLiteral("&Copy"),
                              QStringLiteral("&Save..."), QStringLiteral("Method"), QStringLiteral("Seed"),
                              QStringLiteral("Lowest count"), QStringLiteral("Logins left"), QStringLiteral("When"),
                              QStringLiteral("Host"), QStringLiteral("Given away"), QStringLiteral("Check confirmed"),
                              QStringLiteral("Imported count")}));
        QCOMPARE(shown.importTexts,
                 QStringList({QStringLiteral("Import Seeds"),
                              QStringLiteral("&Paste the lines exported on the other device, or open the file they "
                                             "were saved in:"),
                              QStringLiteral("&Open File..."), QStringLiteral("&Import"), QStringLiteral("Close")}));
        // The count change "5 → 3" comes from the line that ShowSeedTransfer pastes.
        QCOMPARE(shown.importQuestion,
                 QStringLiteral("Lines read: 1. Refused as damaged or dated ahead: 0. Skipped as written by a newer "
                                "Quillet: 0.\n\nMake these changes to the seed book?\notp-md5 book: 5 → 3"));
    }

    void eachTranslation_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : kTranslated) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    void eachTranslation()
    {
        QFETCH(QString, language);
        // Only the first two letters are compared, so a loaded name with or without a region
        // passes.
        QCOMPARE(Start(language).left(2), language.left(2));
        // Qt's own texts come in the same language, where Qt has them.
        if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") + language
                              + QStringLiteral(".qm"))) {
            // Checked only where Qt ships a qtbase catalogue for the language.
            QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QStringLiteral("Cancel"));
        }

        const Shown shown = ShowEverything();
        // Words that every language has its own for; some, like "Challenge:", may stay.
        const std::pair<QString, QString> changed[] = {
            {shown.menu.value(0), QStringLiteral("&File")},
            {shown.menu.value(1), QStringLiteral("&About Quillet...")},
            {shown.menu.value(2), QStringLiteral("E&xit")},
            {shown.menu.value(4), QStringLiteral("&SHA-1 as RFC 2289")},
            {shown.labels.value(0), QStringLiteral("Method:")},
            {shown.labels.value(2), QStringLiteral("Password:")},
            {shown.labels.value(3), QStringLiteral("Result:")},
            {shown.calculate, QStringLiteral("&Calculate")},
            {shown.copy, QStringLiteral("Co&py")},
            {shown.aboutTitle, QStringLiteral("About Quillet")},
            {shown.aboutLabels.value(1), QStringLiteral("S/Key compatible")},
            {shown.badChallenge, QStringLiteral("Challenge must be in the format of [iter] <space> [seed]!")},
            {shown.unknownMethod, QStringLiteral("Unknown OTP generation method!")},
            {shown.progress, QStringLiteral("Calculating the response...")},
            {shown.cancel, QStringLiteral("Cancel")},
            {shown.menu.value(5), QStringLiteral("&Remember seeds")},
            {shown.menu.value(6), QStringLiteral("E&xport seeds...")},
            {shown.menu.value(7), QStringLiteral("&Import seeds...")},
            {shown.menu.value(8), QStringLiteral("&Forget all seeds...")},
            {shown.question.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("This is not the pass phrase you used for this seed before.")},
            {shown.questionButtons.value(0), QStringLiteral("&Answer anyway")},
            {shown.questionButtons.value(1), QStringLiteral("&Don't answer")},
            {shown.note.section(QLatin1Char('\n'), 1, 1),
             QStringLiteral("Logins left on this seed after this one: 5. \"quillet-cli --init\" re-initialises it.")},
            {shown.forget,
             QStringLiteral("Forget every seed Quillet remembers? The next answer on each seed is not checked.")},
            {shown.forgetButtons.value(0), QStringLiteral("&Forget")},
            {shown.forgetButtons.value(1), QStringLiteral("&Keep them")},
        };
        for (const auto& [translated, english] : changed) {
            // value() returns an empty string for a missing index, so the emptiness check also
            // catches an entry that was never shown.
            QVERIFY2(!translated.isEmpty() && translated != english, qPrintable(english));
        }
        // The seed book's transfer: every text but the page's numbers, a name or two ("Host") may stay.
        const QStringList exportEnglish{QStringLiteral("Export Seeds"),
                                        QStringLiteral("Seeds in the &book:"),
                                        QStringLiteral("&Lines to import on the other device:"),
                                        QStringLiteral("Include &hosts"),
                                        QStringLiteral("&Copy"),
                                        QStringLiteral("&Save..."),
                                        QStringLiteral("Lowest count")};
        for (const QString& english : exportEnglish) {
            QVERIFY2(!shown.exportTexts.contains(english), qPrintable(english));
        }
        // 17 as in English: the title, three labels, four buttons and nine column headers.
        QCOMPARE(shown.exportTexts.size(), qsizetype{17});
        // The warning must still mention 65 from 65,536, whatever the language does with the
        // thousands separator.
        QVERIFY2(shown.exportTexts.value(1).contains(QStringLiteral("65")), qPrintable(shown.exportTexts.value(1)));
        QCOMPARE(shown.importTexts.size(), qsizetype{5});
        QVERIFY2(!shown.importTexts.contains(QStringLiteral("&Import")), qPrintable(shown.importTexts.join(',')));
        // The question must be translated yet keep the seed's name and end with the count change.
        QVERIFY2(!shown.importQuestion.startsWith(QStringLiteral("Lines read")), qPrintable(shown.importQuestion));
        QVERIFY2(shown.importQuestion.contains(QStringLiteral("otp-md5 book"))
                     && shown.importQuestion.endsWith(QStringLiteral("5 → 3")),
                 qPrintable(shown.importQuestion));
        QVERIFY2(shown.badChallenge.contains(kNotation), qPrintable(shown.badChallenge));
        QVERIFY(shown.aboutLabels.value(3).contains(QStringLiteral("1.0.0.1")));
        // The numbers are filled in, the command is left as it is.
        QVERIFY2(shown.question.contains(QStringLiteral("44")) && shown.question.contains(QStringLiteral("50")),
                 qPrintable(shown.question));
        QVERIFY2(shown.note.contains(QStringLiteral("quillet-cli --init")), qPrintable(shown.note));
        // One line break: two lines, as in English.
        QCOMPARE(shown.note.count(QLatin1Char('\n')), qsizetype{1});

        QStringList clashes;
        // Each call is one set of keys usable at the same time: the menu bar, the File menu (About
        // and Exit), the five Options items, the form, each question box, the export dialog and
        // the import dialog without its title.
        AccessKeys({shown.menu.value(0), shown.menu.value(3)}, clashes);  // the menu bar
        AccessKeys(shown.menu.mid(1, 2), clashes);                        // File
        AccessKeys(shown.menu.mid(4), clashes);                           // Options
        AccessKeys(shown.labels + QStringList{shown.calculate, shown.copy}, clashes);
        AccessKeys(shown.questionButtons, clashes);
        AccessKeys(shown.forgetButtons, clashes);
        AccessKeys(shown.exportKeys, clashes);
        AccessKeys(shown.importTexts.mid(1), clashes);
        // Alt and a key reach the menu bar and the form's buttons alike.
        AccessKeys({shown.menu.value(0), shown.menu.value(3), shown.calculate, shown.copy}, clashes);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral(", "))));
        // Every menu text, both question boxes' buttons and the form's buttons must keep an access
        // key.
        for (const QString& text :
             shown.menu + shown.questionButtons + shown.forgetButtons + QStringList{shown.calculate, shown.copy}) {
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("&[^&]"))), qPrintable(text));
        }

        // Method names, the six words and the next challenge are the same in every language.
        auto* methods = Item<QComboBox>(IDC_METHOD);
        QCOMPARE(methods->count(), kMethods.size());
        for (int i = 0; i < methods->count(); ++i) {
            QCOMPARE(methods->itemText(i), kMethods[i]);
        }
        methods->setCurrentIndex(1);
        app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), QStringLiteral("99 TeSt"));
        app_test::Type(Item<QLineEdit>(IDC_PASSWORD), QStringLiteral("This is a test."));
        QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        // The response must be the same whatever language the window is in.
        QCOMPARE(Item<QPlainTextEdit>(IDC_RESULT)->toPlainText(), QStringLiteral("BAIL TUFT BITS GANG CHEF THY "));
        QCOMPARE(Item<QLineEdit>(IDC_CHALLENGE)->text(), QStringLiteral("98 TeSt"));
    }

    /**
     * Every text of every catalogue is translated, keeps the placeholders of its
     * English text and has an access key where the English has one: a text left
     * unfinished would show in English in the middle of a translated window.
     */
    void everyTextTranslated()
    {
        for (const QString& language : kTranslated) {
            // source elements come before their translation in the XML, so source holds the
            // current message's English when translation is read.
            QFile ts(QStringLiteral(QUILLET_TS_DIR "/quillet_") + language + QStringLiteral(".ts"));
            QVERIFY2(ts.open(QIODevice::ReadOnly), qPrintable(ts.fileName()));
            QXmlStreamReader xml(&ts);
            QString source;
            int messages = 0;
            const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
            // An ampersand followed by another ampersand or by '#' is not counted as an access
            // key.
            const QRegularExpression accessKey(QStringLiteral("&[^&#]"));
            // Sorted, so a translation may reorder placeholders but must keep each one as often as
            // the English has it: "%1 %1" and "%1" differ.
            const auto placeholders = [&placeholder](const QString& text) {
                QStringList found;
                for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
                    found << match.captured();
                }
                found.sort();
                return found;
            };
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement) {
                    continue;
                }
                if (xml.name() == QStringLiteral("source")) {
                    source = xml.readElementText();
                } else if (xml.name() == QStringLiteral("translation")) {
                    ++messages;
                    const QString where = language + QStringLiteral(": ") + source;
                    // Any type attribute, such as "unfinished", fails the message.
                    QVERIFY2(xml.attributes().value(QStringLiteral("type")).isEmpty(), qPrintable(where));
                    const QString translation = xml.readElementText();
                    QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(where));
                    QCOMPARE(placeholders(translation), placeholders(source));
                    QVERIFY2(translation.contains(accessKey) == source.contains(accessKey),
                             qPrintable(where + QStringLiteral(" → ") + translation));
                }
            }
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY(messages > 0);
        }
    }

    void bookWarningTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("C") << QStringLiteral("C");
        for (const QString& language : kTranslated) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }

    /** The core's warning comes filled in, in English; the window shows it in its language, path and reason kept. */
    void bookWarningTranslated()
    {
        QFETCH(QString, language);
        // A plain file named "quillet" in the state folder, so the book's path runs through a file
        // and reading it fails with ENOTDIR.
        QVERIFY(QDir().mkpath(m_config->StatePath()));
        QFile blocker(m_config->StatePath() + QStringLiteral("/quillet"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Start(language);
        Item<QComboBox>(IDC_METHOD)->setCurrentIndex(1);
        app_test::Type(Item<QLineEdit>(IDC_CHALLENGE), QStringLiteral("99 TeSt"));
        app_test::Type(Item<QLineEdit>(IDC_PASSWORD), QStringLiteral("This is a test."));
        QTest::mouseClick(Item<QPushButton>(IDC_CALCULATE), Qt::LeftButton);
        // The answer is still given even though the book cannot be read.
        QCOMPARE(Item<QPlainTextEdit>(IDC_RESULT)->toPlainText(), QStringLiteral("BAIL TUFT BITS GANG CHEF THY "));

        const QString note = Item<QLabel>(IDC_NOTE)->text();
        const QString english = QStringLiteral("The seed book %1 cannot be read (%2); this answer is not checked.")
                                    .arg(m_config->BookFile(), QString::fromLocal8Bit(std::strerror(ENOTDIR)));
        // In C the note must equal the English exactly; elsewhere it must differ but keep the path
        // and the system's reason.
        if (language == QStringLiteral("C")) {
            QCOMPARE(note, english);
        } else {
            QVERIFY2(note != english, qPrintable(note));
            QVERIFY2(note.contains(m_config->BookFile()), qPrintable(note));
            QVERIFY2(note.contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))), qPrintable(note));
        }
        ExpectFits(m_app->MainWindow()->GetActiveView(), QStringLiteral("form with a warning"));
    }

    void chosenFromTheLocaleAtStart_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("language");  // empty: English
        QTest::newRow("LANG=de_DE.UTF-8")
            << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << QStringLiteral("&Datei") << QStringLiteral("de");
        QTest::newRow("LC_ALL=pt_BR.UTF-8 over LANG=ja_JP.UTF-8")
            << QStringList{QStringLiteral("LANG=ja_JP.UTF-8"), QStringLiteral("LC_ALL=pt_BR.UTF-8")}
            << QStringLiteral("&Arquivo") << QStringLiteral("pt_BR");
        QTest::newRow("LANG=C") << QStringList{QStringLiteral("LANG=C")} << QStringLiteral("&File") << QString();
        // English first in LANGUAGE wins over a French LANG, so the window stays English.
        QTest::newRow("English first in LANGUAGE")
            << QStringList{QStringLiteral("LANG=fr_FR.UTF-8"), QStringLiteral("LANGUAGE=en_GB:fr")}
            << QStringLiteral("&File") << QString();
    }

    void chosenFromTheLocaleAtStart()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, menu);
        QFETCH(QString, language);
        // Locale variables inherited from the test's own environment are removed, so only the
        // row's settings apply.
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
            variables.remove(QString::fromLatin1(name));
        }
        for (const QString& setting : environment) {
            variables.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        }
        variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        variables.insert(QStringLiteral("QUILLET_TEST_SCRIPT"), QStringLiteral("texts"));
        // The child reads and writes only the test's folders.
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->Path());
        variables.insert(QStringLiteral("XDG_STATE_HOME"), m_config->StatePath());
        QProcess window;
        window.setProcessEnvironment(variables);
        window.start(QStringLiteral(SCRIPTED_QUILLET_EXE), {});
        // Waits up to 30 seconds for the scripted window to print its texts and exit.
        QVERIFY(window.waitForFinished(30000));
        QCOMPARE(window.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(window.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), menu);
        // Qt's own Cancel follows the window's language, where Qt has that language.
        const QString qtCancel = lines.value(lines.size() - 2);
        if (language.isEmpty()) {
            QCOMPARE(qtCancel, QStringLiteral("Cancel"));
        } else if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
                                     + language + QStringLiteral(".qm"))) {
            QVERIFY(qtCancel != QStringLiteral("Cancel"));
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
