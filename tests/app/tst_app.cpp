// The calculator as a person uses it: choosing, typing, clicking, keys, and
// what survives a restart. Every test has its own settings folder.

#include "app/about_dlg.h"
#include "app/pendra_app.h"
#include "app/pendra_view.h"
#include "app/res/resource.h"
#include "core/otp.h"
#include "platform/frame_wnd.h"
#include "tests/app/app_test_util.h"
#include "tests/core/rfc2289_vectors.h"

#include <quillet/version.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <chrono>
#include <functional>
#include <memory>

namespace {

const QString kBadChallenge = QStringLiteral("Challenge must be in the format of [iter] <space> [seed]!");
const QString kUnknownMethod = QStringLiteral("Unknown OTP generation method!");
const QString kPassPhrase = QStringLiteral("This is a test.");
const QString kResponse = QStringLiteral("BAIL TUFT BITS GANG CHEF THY ");

using app_test::AppName;
using app_test::ModalWatcher;
using app_test::Type;

/** The application font for one test; the one before comes back however the test ends. */
class FontScope {
public:
    explicit FontScope(const QFont& font) : m_saved(QApplication::font()) { QApplication::setFont(font); }
    ~FontScope() { QApplication::setFont(m_saved); }
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    QFont m_saved;
};

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QStringLiteral("(no interface)") : accessible->text(QAccessible::Name);
}

struct SeenBox {
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
};

struct Finished {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/** Runs the built quillet with no display in its environment. */
Finished RunWithoutDisplay(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUILLET_EXE), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

class TestApp : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<app_test::ConfigFolder> m_config;
    std::unique_ptr<CPendraApp> m_app;

    void Start()
    {
        m_app = std::make_unique<CPendraApp>();
        QVERIFY(m_app->InitInstance());
        QVERIFY(m_app->MainWindow() != nullptr);
        QVERIFY(m_app->MainWindow()->isVisible());
    }
    void Restart()
    {
        m_app.reset();
        Start();
    }

    [[nodiscard]] CPendraView* View() const { return app_test::ActiveView(*m_app); }
    template <class T>
    [[nodiscard]] T* Item(int id) const
    {
        return app_test::FormItem<T>(*m_app, id);
    }
    [[nodiscard]] QComboBox* Method() const { return Item<QComboBox>(IDC_METHOD); }
    [[nodiscard]] QLineEdit* Challenge() const { return Item<QLineEdit>(IDC_CHALLENGE); }
    [[nodiscard]] QLineEdit* Password() const { return Item<QLineEdit>(IDC_PASSWORD); }
    [[nodiscard]] QPushButton* Calculate() const { return Item<QPushButton>(IDC_CALCULATE); }
    [[nodiscard]] QPlainTextEdit* Result() const { return Item<QPlainTextEdit>(IDC_RESULT); }
    [[nodiscard]] QPushButton* Copy() const { return Item<QPushButton>(IDC_COPY); }
    [[nodiscard]] QLabel* Note() const { return Item<QLabel>(IDC_NOTE); }

    /** Picks a method from the keyboard, as the list's own keys do. */
    void ChooseMethod(int index) const
    {
        Method()->setFocus();
        QTest::keyClick(Method(), Qt::Key_Home);
        for (int i = 0; i < index; ++i) {
            QTest::keyClick(Method(), Qt::Key_Down);
        }
    }
    void Fill(const QString& challenge, const QString& passPhrase) const
    {
        Type(Challenge(), challenge);
        Type(Password(), passPhrase);
    }

    /** Presses Calculate and reports the message boxes it shows, closing each with OK. */
    std::vector<SeenBox> PressCalculate() const
    {
        std::vector<SeenBox> seen;
        const ModalWatcher watcher([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                return;
            }
            seen.push_back({box->text(), box->windowTitle(), box->icon(), box->buttons().size()});
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(Calculate(), Qt::LeftButton);
        return seen;
    }

    [[nodiscard]] QAction* MenuItem(const QString& text) const
    {
        for (const QAction* menu : m_app->MainWindow()->menuBar()->actions()) {
            if (menu->menu() == nullptr) {
                continue;
            }
            for (QAction* item : menu->menu()->actions()) {
                if (item->text() == text) {
                    return item;
                }
            }
        }
        return nullptr;
    }
    [[nodiscard]] QAction* Sha1RfcOrderItem() const { return MenuItem(QStringLiteral("&SHA-1 as RFC 2289")); }
    [[nodiscard]] QAction* RememberSeedsItem() const { return MenuItem(QStringLiteral("&Remember seeds")); }
    [[nodiscard]] QAction* ForgetSeedsItem() const { return MenuItem(QStringLiteral("&Forget all seeds...")); }

    /** Answers one challenge that asks nothing, as a person would. */
    void AnswerPlainly(int method, const QString& challenge, const QString& passPhrase) const
    {
        ChooseMethod(method);
        Fill(challenge, passPhrase);
        QVERIFY(PressCalculate().empty());
        QVERIFY(!Result()->toPlainText().isEmpty());
    }

    /**
     * Presses Calculate and answers the question box it opens: Enter, which must
     * press the default button, or a click on the other one. Returns the box's text.
     */
    QString PressCalculateAndAnswer(bool goOn, QString* defaultButton = nullptr) const
    {
        QString text;
        QString shownDefault;
        const ModalWatcher watcher([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (box == nullptr) {
                modal->close();
                return;
            }
            text = box->text();
            shownDefault = box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
            if (!goOn) {
                QTest::keyClick(box, Qt::Key_Return);
                return;
            }
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("&Answer anyway")) {
                    button->click();
                }
            }
        });
        QTest::mouseClick(Calculate(), Qt::LeftButton);
        if (defaultButton != nullptr) {
            *defaultButton = shownDefault;
        }
        return text;
    }
    /** The book's entries, without its header and salt. */
    [[nodiscard]] QList<QByteArray> BookEntries() const
    {
        QList<QByteArray> lines = m_config->BookBytes().split('\n');
        lines.removeAll(QByteArray());
        return lines.mid(2);
    }
    /** The note is shown whole, inside the form: nothing of it needs a click or a scroll to be read. */
    void ExpectNoteShown() const
    {
        QVERIFY(Note()->isVisible());
        QVERIFY(View()->rect().contains(Note()->geometry()));
        QVERIFY(Note()->height() >= Note()->heightForWidth(Note()->width()));
        QVERIFY(!Note()->geometry().intersects(Result()->geometry()));
        QVERIFY(!Note()->geometry().intersects(Copy()->geometry()));
    }
    [[nodiscard]] QToolBar* CommandBar() const { return m_app->MainWindow()->findChild<QToolBar*>(); }
    [[nodiscard]] QLabel* LabelOf(const QWidget* field) const
    {
        for (QLabel* label : View()->findChildren<QLabel*>()) {
            if (label->buddy() == field) {
                return label;
            }
        }
        return nullptr;
    }
    /** The four fields with their labels, top to bottom. */
    [[nodiscard]] std::vector<QWidget*> Fields() const { return {Method(), Challenge(), Password(), Result()}; }
    [[nodiscard]] QString StoredSetting(const QString& key) const
    {
        const QSettings profile(m_config->ProfileFile(), QSettings::IniFormat);
        return profile.value(QStringLiteral("Settings/") + key, QStringLiteral("(none)")).toString();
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
    }

    void firstRun()
    {
        Start();
        platform::Frame* frame = m_app->MainWindow();
        QCOMPARE(frame->windowTitle(), QStringLiteral("Quillet"));
        QVERIFY(!frame->windowIcon().isNull());

        QCOMPARE(Method()->count(), 4);
        const QStringList items{QStringLiteral("otp-md4"), QStringLiteral("otp-md5"), QStringLiteral("otp-sha1"),
                                QStringLiteral("otp-rmd160")};
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(Method()->itemText(i), items[i]);
        }
        QCOMPARE(Method()->currentIndex(), 0);
        QVERIFY(Challenge()->text().isEmpty());
        QVERIFY(Password()->text().isEmpty());
        QCOMPARE(Password()->echoMode(), QLineEdit::Password);
        QVERIFY(Result()->toPlainText().isEmpty());
        QVERIFY(Result()->isReadOnly());

        const QList<QAction*> menus = frame->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
        const QList<QAction*> fileItems = menus[0]->menu()->actions();
        QCOMPARE(fileItems.size(), 3);
        QCOMPARE(fileItems[0]->text(), QStringLiteral("&About Quillet..."));
        QVERIFY(fileItems[1]->isSeparator());
        QCOMPARE(fileItems[2]->text(), QStringLiteral("E&xit"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Options"));
        const QList<QAction*> optionItems = menus[1]->menu()->actions();
        QCOMPARE(optionItems.size(), 5);
        QCOMPARE(optionItems[0]->text(), QStringLiteral("&SHA-1 as RFC 2289"));
        QVERIFY(optionItems[0]->isCheckable());
        QVERIFY(!optionItems[0]->isChecked());
        QVERIFY(optionItems[0]->isEnabled());
        QCOMPARE(optionItems[0]->statusTip(),
                 QStringLiteral("Answers otp-sha1 as RFC 2289's examples do; turn this on when a server refuses the "
                                "otp-sha1 answers."));
        QCOMPARE(optionItems[1]->text(), QStringLiteral("&Remember seeds"));
        QVERIFY(optionItems[1]->isCheckable());
        QVERIFY(optionItems[1]->isChecked());
        QCOMPARE(optionItems[2]->text(), QStringLiteral("E&xport seeds..."));
        QCOMPARE(optionItems[3]->text(), QStringLiteral("&Import seeds..."));
        QCOMPARE(optionItems[4]->text(), QStringLiteral("&Forget all seeds..."));
        for (const QAction* item : optionItems.mid(2)) {
            QVERIFY(!item->isCheckable());
            QVERIFY(item->isEnabled());
        }

        const QList<QAction*> buttons = CommandBar()->actions();
        QCOMPARE(buttons.size(), 2);
        QVERIFY(buttons[0]->isSeparator());
        QVERIFY(buttons[1]->text().isEmpty());
        QVERIFY(!buttons[1]->icon().isNull());
        QCOMPARE(CommandBar()->toolButtonStyle(), Qt::ToolButtonIconOnly);

        // Starting reads the profile and writes nothing.
        QVERIFY(!QFileInfo::exists(m_config->ProfileFile()));
    }

    void calculateAndRestart_data()
    {
        QTest::addColumn<int>("trigger");
        QTest::newRow("Calculate clicked") << 0;
        QTest::newRow("Enter in the challenge") << 1;
        QTest::newRow("Enter in the password") << 2;
    }

    void calculateAndRestart()
    {
        QFETCH(int, trigger);
        Start();
        ChooseMethod(1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        switch (trigger) {
        case 0:
            QCOMPARE(PressCalculate().size(), std::size_t{0});
            break;
        case 1:
            QTest::keyClick(Challenge(), Qt::Key_Return);
            break;
        default:
            QTest::keyClick(Password(), Qt::Key_Enter);
            break;
        }

        QCOMPARE(Result()->toPlainText(), kResponse);
        QCOMPARE(Challenge()->text(), QStringLiteral("98 TeSt"));
        QVERIFY(Password()->text().isEmpty());
        QVERIFY(View()->m_strPassword.isEmpty());
        QCOMPARE(Method()->currentText(), QStringLiteral("otp-md5"));

        const QByteArray stored = m_config->ProfileBytes();
        QVERIFY(!stored.contains("This is a test"));
        QVERIFY(!stored.contains("BAIL"));
        QVERIFY(!stored.contains("99 TeSt"));

        Restart();
        QCOMPARE(Challenge()->text(), QStringLiteral("98 TeSt"));
        QCOMPARE(Method()->currentText(), QStringLiteral("otp-md5"));
        QVERIFY(Password()->text().isEmpty());
        QVERIFY(Result()->toPlainText().isEmpty());
    }

    void choosingAMethodIsStoredAtOnce()
    {
        Start();
        ChooseMethod(3);
        Restart();
        QCOMPARE(Method()->currentIndex(), 3);
        ChooseMethod(2);
        Restart();
        QCOMPARE(Method()->currentText(), QStringLiteral("otp-sha1"));
    }

    void failedCalculation_data()
    {
        QTest::addColumn<int>("storedMethod");
        QTest::addColumn<QString>("challenge");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QMessageBox::Icon>("icon");

        QTest::newRow("no space") << 1 << QStringLiteral("99TeSt") << kBadChallenge << QMessageBox::Warning;
        QTest::newRow("empty challenge") << 1 << QString() << kBadChallenge << QMessageBox::Warning;
        QTest::newRow("stored method 7") << 7 << QStringLiteral("99 TeSt") << kUnknownMethod << QMessageBox::Critical;
        QTest::newRow("stored method -1") << -1 << QStringLiteral("99 TeSt") << kUnknownMethod << QMessageBox::Critical;
    }

    void failedCalculation()
    {
        QFETCH(int, storedMethod);
        QFETCH(QString, challenge);
        QFETCH(QString, message);
        QFETCH(QMessageBox::Icon, icon);

        m_config->WriteProfile(
            QStringLiteral("[Settings]\nLastMethod=%1\nLastChallenge=5 old\n").arg(storedMethod).toUtf8());
        const QByteArray before = m_config->ProfileBytes();
        Start();
        QCOMPARE(Method()->currentIndex(), storedMethod >= 0 && storedMethod < 4 ? storedMethod : -1);
        QCOMPARE(Challenge()->text(), QStringLiteral("5 old"));
        Fill(challenge, kPassPhrase);

        const std::vector<SeenBox> boxes = PressCalculate();
        QCOMPARE(boxes.size(), std::size_t{1});
        QCOMPARE(boxes[0].text, message);
        QCOMPARE(boxes[0].icon, icon);
        QCOMPARE(boxes[0].caption, AppName());
        QCOMPARE(boxes[0].buttons, qsizetype{1});

        // The form keeps what was typed; the member behind the password field holds nothing.
        QCOMPARE(Challenge()->text(), challenge);
        QCOMPARE(Password()->text(), kPassPhrase);
        QVERIFY(View()->m_strPassword.isEmpty());
        QVERIFY(Result()->toPlainText().isEmpty());
        QCOMPARE(m_config->ProfileBytes(), before);

        Restart();
        QCOMPARE(Challenge()->text(), QStringLiteral("5 old"));
    }

    void unknownMethodThenChoosingOneSucceeds()
    {
        m_config->WriteProfile("[Settings]\nLastMethod=7\n");
        Start();
        QCOMPARE(Method()->currentIndex(), -1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        QCOMPARE(PressCalculate().size(), std::size_t{1});

        ChooseMethod(1);
        QVERIFY(PressCalculate().empty());
        QCOMPARE(Result()->toPlainText(), kResponse);
        QCOMPARE(Challenge()->text(), QStringLiteral("98 TeSt"));
        QVERIFY(Password()->text().isEmpty());

        Restart();
        QCOMPARE(Method()->currentText(), QStringLiteral("otp-md5"));
        QCOMPARE(Challenge()->text(), QStringLiteral("98 TeSt"));
    }

    void noWayBringsAWipedPassPhraseBack_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<int>("refresh");
        const char* failures[] = {"bad challenge", "unknown method", "cancelled chain"};
        const char* refreshes[] = {"Ctrl+N", "Ctrl+O", "UpdateData(false)"};
        for (int failure = 0; failure < 3; ++failure) {
            for (int refresh = 0; refresh < 3; ++refresh) {
                QTest::addRow("%s, then %s", failures[failure], refreshes[refresh]) << failure << refresh;
            }
        }
    }

    /** Whatever writes the members into the form after a failure, spaces never reach the password field. */
    void noWayBringsAWipedPassPhraseBack()
    {
        QFETCH(int, failure);
        QFETCH(int, refresh);
        const QString path = m_config->Path() + QStringLiteral("/any.txt");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("anything\n");
        }
        m_config->WriteProfile(failure == 1 ? "[Settings]\nLastMethod=7\n" : "[Settings]\nLastMethod=1\n");
        Start();
        const QString challenge = failure == 0 ? QStringLiteral("99TeSt")
            : failure == 1                     ? QStringLiteral("99 TeSt")
                                               : QStringLiteral("2000000000 slow");
        Fill(challenge, kPassPhrase);
        {
            const ModalWatcher watcher([](QWidget* modal) {
                if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
                    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
                } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    box->button(QMessageBox::Ok)->click();
                }
            });
            QTest::mouseClick(Calculate(), Qt::LeftButton);
            QCOMPARE(watcher.Seen(), 1);
        }
        QCOMPARE(Password()->text(), kPassPhrase);
        QVERIFY(View()->m_strPassword.isEmpty());

        if (refresh == 2) {
            View()->UpdateData(false);
        } else {
            const ModalWatcher watcher([&path](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (dialog == nullptr) {
                    modal->close();
                    return;
                }
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            });
            m_app->MainWindow()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_app->MainWindow()));
            QTest::keyClick(Challenge(), refresh == 0 ? Qt::Key_N : Qt::Key_O, Qt::ControlModifier);
            QCOMPARE(watcher.Seen(), refresh == 0 ? 0 : 1);
        }
        // The form shows the members again, and the member behind the password holds nothing.
        QCOMPARE(Password()->text(), QString());
        QVERIFY(View()->m_strPassword.isEmpty());

        // Calculate answers for what is typed next, not for anything left behind.
        ChooseMethod(1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        QVERIFY(PressCalculate().empty());
        QCOMPARE(Result()->toPlainText(), kResponse);
    }

    void brokenSettingsStillCalculate_data()
    {
        QTest::addColumn<int>("damage");
        QTest::newRow("unreadable: the profile is a folder") << 0;
        QTest::newRow("unwritable: the key folder is a file") << 1;
        QTest::newRow("corrupt bytes") << 2;
    }

    void brokenSettingsStillCalculate()
    {
        QFETCH(int, damage);
        switch (damage) {
        case 0:
            QVERIFY(QDir().mkpath(m_config->ProfileFile()));
            break;
        case 1: {
            QFile blocker(m_config->Path() + QStringLiteral("/Quillet"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            break;
        }
        default: {
            static constexpr char kJunk[] = "\xff\xfe[Settings\x00\nLastMethod=\x01\x02\nLastChallenge\n[[[=";
            m_config->WriteProfile(QByteArray(kJunk, sizeof kJunk - 1));
            break;
        }
        }
        Start();
        ChooseMethod(1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        QVERIFY(PressCalculate().empty());
        QCOMPARE(Result()->toPlainText(), kResponse);
        QCOMPARE(Challenge()->text(), QStringLiteral("98 TeSt"));
        QVERIFY(Password()->text().isEmpty());
        Restart();
    }

    void aboutBox_data()
    {
        QTest::addColumn<bool>("fromToolBar");
        QTest::newRow("menu") << false;
        QTest::newRow("tool bar") << true;
    }

    void aboutBox()
    {
        QFETCH(bool, fromToolBar);
        Start();
        Type(Challenge(), QStringLiteral("42 keep"));

        QString title;
        QStringList labels;
        bool picture = false;
        bool modal = false;
        const ModalWatcher watcher([&](QWidget* modalWidget) {
            auto* about = dynamic_cast<CAboutDlg*>(modalWidget);
            if (about == nullptr) {
                return;
            }
            title = about->windowTitle();
            modal = about->isModal();
            for (const QLabel* label : about->findChildren<QLabel*>()) {
                if (!label->pixmap().isNull()) {
                    picture = true;
                } else {
                    labels << label->text();
                }
            }
            auto* ok = about->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        if (fromToolBar) {
            QAction* about = CommandBar()->actions().value(1);
            QVERIFY(about != nullptr);
            QTest::mouseClick(CommandBar()->widgetForAction(about), Qt::LeftButton);
        } else {
            QAction* about = MenuItem(QStringLiteral("&About Quillet..."));
            QVERIFY(about != nullptr);
            about->trigger();
        }

        QCOMPARE(watcher.Seen(), 1);
        QVERIFY(modal);
        QCOMPARE(title, QStringLiteral("About Quillet"));
        QVERIFY(picture);
        QCOMPARE(labels,
                 QStringList({QStringLiteral("Quillet Version 0.1"), QStringLiteral("S/Key compatible"),
                              QStringLiteral("OTP generator."), QStringLiteral("Build 1.0.0.1")}));
        QCOMPARE(Challenge()->text(), QStringLiteral("42 keep"));
    }

    void fieldsAreNamedByTheirLabels_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("method") << IDC_METHOD << QStringLiteral("Method:") << QStringLiteral("Method");
        QTest::newRow("challenge") << IDC_CHALLENGE << QStringLiteral("Challenge:") << QStringLiteral("Challenge");
        QTest::newRow("password") << IDC_PASSWORD << QStringLiteral("Password:") << QStringLiteral("Password");
        QTest::newRow("result") << IDC_RESULT << QStringLiteral("Result:") << QStringLiteral("Result");
    }

    void fieldsAreNamedByTheirLabels()
    {
        QFETCH(int, field);
        QFETCH(QString, label);
        QFETCH(QString, name);
        Start();
        QWidget* widget = View()->GetDlgItem(field);
        const QLabel* shown = LabelOf(widget);
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->text(), label);
        QCOMPARE(widget->accessibleName(), name);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        const auto labelledBy = accessible->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), qsizetype{1});
        QCOMPARE(labelledBy.first().first->object(), shown);
        if (field == IDC_METHOD) {
            // Qt on Linux reports a list by its item, as GTK does, and screen readers
            // take what it is from the label relation above.
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("otp-md4"));
            QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("otp-md4"));
        } else {
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
    }

    void aboutButtonIsNamed()
    {
        Start();
        QWidget* button = CommandBar()->widgetForAction(CommandBar()->actions().value(1));
        QVERIFY(button != nullptr);
        QCOMPARE(AccessibleName(button), QStringLiteral("About Quillet"));
        QCOMPARE(button->toolTip(), QStringLiteral("About Quillet"));
    }

    void copyGivesTheWordsAloneMarkedAndForgetsThem()
    {
        Start();
        QCOMPARE(Copy()->text(), QStringLiteral("Co&py"));
        QCOMPARE(AccessibleName(Copy()), QStringLiteral("Copy"));
        // Nothing to copy before the first answer.
        QVERIFY(!Copy()->isEnabled());
        ChooseMethod(1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        QVERIFY(PressCalculate().empty());
        QVERIFY(Copy()->isEnabled());

        QClipboard* clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("before"));
        View()->m_clipboard.SetClearAfter(std::chrono::milliseconds(300));
        QTest::mouseClick(Copy(), Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("BAIL TUFT BITS GANG CHEF THY"));
        QCOMPARE(clipboard->mimeData()->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
        // The field still shows the answer as it always has.
        QCOMPARE(Result()->toPlainText(), kResponse);
        QTRY_VERIFY_WITH_TIMEOUT(clipboard->text().isEmpty(), 5000);

        // Closing the window takes a copy still there along; Alt+P is the button's key.
        m_app->MainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_app->MainWindow()));
        View()->m_clipboard.SetClearAfter(std::chrono::minutes(1));
        QTest::keyClick(Challenge(), Qt::Key_P, Qt::AltModifier);
        // An access key presses the button as a click would, and lets go a moment later.
        QTRY_COMPARE(clipboard->text(), QStringLiteral("BAIL TUFT BITS GANG CHEF THY"));
        QPointer<platform::Frame> frame = m_app->MainWindow();
        MenuItem(QStringLiteral("E&xit"))->trigger();
        QTRY_VERIFY(frame.isNull());
        QVERIFY(clipboard->text().isEmpty());
    }

    void picturesHaveImagesForDoubleDensity()
    {
        Start();
        // An icon never scales an image up, so a smaller pixmap means the picture would be blown up.
        const QIcon button = CommandBar()->actions().value(1)->icon();
        QCOMPARE(button.pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
        QCOMPARE(m_app->MainWindow()->windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    }

    void labelsClearTheirFields_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("desktop font") << 100;
        QTest::newRow("large font") << 300;
    }

    void labelsClearTheirFields()
    {
        QFETCH(int, percent);
        QFont font = QApplication::font();
        font.setPixelSize(QFontInfo(font).pixelSize() * percent / 100);
        const FontScope scope(font);
        Start();

        for (QWidget* field : Fields()) {
            const QLabel* label = LabelOf(field);
            QVERIFY(label != nullptr);
            QVERIFY2(!label->geometry().intersects(field->geometry()), qPrintable(label->text()));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            // One column: every field starts where the first does, and Calculate ends where they end.
            QCOMPARE(field->x(), Method()->x());
            QCOMPARE(field->geometry().right(), Calculate()->geometry().right());
        }
    }

    void windowUsesItsRoom()
    {
        Start();
        platform::Frame* frame = m_app->MainWindow();
        const QSize natural = frame->size();
        QCOMPARE(frame->minimumSize(), natural);
        std::vector<QRect> before;
        const QList<QWidget*> controls = View()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* control : controls) {
            before.push_back(control->geometry());
        }

        constexpr int kWider = 150;
        constexpr int kTaller = 90;
        frame->resize(natural + QSize(kWider, kTaller));
        QTRY_COMPARE(frame->size(), natural + QSize(kWider, kTaller));
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget* control = controls[i];
            QRect expected = before[static_cast<std::size_t>(i)];
            if (control == Method() || control == Challenge() || control == Password()) {
                expected.setWidth(expected.width() + kWider);
            } else if (control == Result()) {
                expected.setSize(expected.size() + QSize(kWider, kTaller));
            } else if (control == Calculate()) {
                expected.translate(kWider, 0);
            } else if (control == Note()) {
                // Hidden while it has nothing to say, still under the result and as wide as the form.
                expected.translate(0, kTaller);
                expected.setWidth(expected.width() + kWider);
            }
            QCOMPARE(control->geometry(), expected);
        }
        QCOMPARE(Calculate()->geometry().right(), Challenge()->geometry().right());
        // Template order is still tab order.
        QCOMPARE(Method()->nextInFocusChain(), Challenge());
        QCOMPARE(Challenge()->nextInFocusChain(), Password());
        QCOMPARE(Password()->nextInFocusChain(), Calculate());
        QCOMPARE(Calculate()->nextInFocusChain(), Result());
        QWidget* afterResult = Result()->nextInFocusChain();
        while (Result()->isAncestorOf(afterResult)) {
            afterResult = afterResult->nextInFocusChain();
        }
        QCOMPARE(afterResult, Copy());

        // The natural size is also the least the window takes.
        frame->resize(1, 1);
        QTRY_COMPARE(frame->size(), natural);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QCOMPARE(controls[i]->geometry(), before[static_cast<std::size_t>(i)]);
        }
    }

    void pastedServerLine_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("challenge");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("response");

        QTest::newRow("with ext, another method chosen")
            << 0 << QStringLiteral("otp-md5 99 TeSt ext") << 1 << QStringLiteral("98 TeSt") << QString()
            << QStringLiteral("98 TeSt") << kResponse;
        QTest::newRow("tab after the name, same method chosen")
            << 1 << QStringLiteral("otp-md5\t99 TeSt") << 1 << QStringLiteral("98 TeSt") << QString()
            << QStringLiteral("98 TeSt") << kResponse;
        // RFC 1760's line is MD4's.
        QTest::newRow("s/key, another method chosen")
            << 2 << QStringLiteral("s/key 99 TeSt") << 0 << QStringLiteral("98 TeSt") << QString()
            << QStringLiteral("98 TeSt") << QStringLiteral("NOTE OUT IBIS SINK NAVE MODE ");
        // A terminal's copy brings white space along; it is still the server's line, not count 0.
        QTest::newRow("white space around the line")
            << 0 << QStringLiteral(" otp-md5 99 TeSt \t") << 1 << QStringLiteral("98 TeSt") << QString()
            << QStringLiteral("98 TeSt") << kResponse;
        // The method is taken before the calculation, so it stays chosen when the challenge is bad.
        QTest::newRow("bad challenge after the name")
            << 0 << QStringLiteral("otp-sha1 99TeSt") << 2 << QStringLiteral("99TeSt") << kBadChallenge
            << QStringLiteral("(none)") << QString();
    }

    void pastedServerLine()
    {
        QFETCH(int, chosen);
        QFETCH(QString, pasted);
        QFETCH(int, method);
        QFETCH(QString, challenge);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        QFETCH(QString, response);
        Start();
        ChooseMethod(chosen);
        QApplication::clipboard()->setText(pasted);
        m_app->MainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_app->MainWindow()));
        Challenge()->setFocus();
        QTest::keyClick(Challenge(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Challenge()->text(), pasted);
        Type(Password(), kPassPhrase);

        const std::vector<SeenBox> boxes = PressCalculate();
        QCOMPARE(boxes.size(), message.isEmpty() ? std::size_t{0} : std::size_t{1});
        if (!message.isEmpty()) {
            QCOMPARE(boxes[0].text, message);
        }
        QCOMPARE(Method()->currentIndex(), method);
        QCOMPARE(Challenge()->text(), challenge);
        QCOMPARE(Result()->toPlainText(), response);
        QCOMPARE(StoredSetting(QStringLiteral("LastMethod")), QString::number(method));
        QCOMPARE(StoredSetting(QStringLiteral("LastChallenge")), stored);
    }

    void sha1RfcOrderIsStoredAtOnceAndSurvivesARestart()
    {
        Start();
        QAction* item = Sha1RfcOrderItem();
        QVERIFY(item != nullptr);
        item->trigger();
        QVERIFY(item->isChecked());
        QCOMPARE(StoredSetting(QStringLiteral("Sha1RfcOrder")), QStringLiteral("1"));
        // Nothing else is written by the choice.
        QCOMPARE(StoredSetting(QStringLiteral("LastMethod")), QStringLiteral("(none)"));

        Restart();
        item = Sha1RfcOrderItem();
        QVERIFY(item->isChecked());
        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(StoredSetting(QStringLiteral("Sha1RfcOrder")), QStringLiteral("0"));

        Restart();
        QVERIFY(!Sha1RfcOrderItem()->isChecked());
    }

    void sha1RfcOrderAnswersTheRfcSha1Vectors()
    {
        Start();
        Sha1RfcOrderItem()->trigger();
        int rows = 0;
        for (const quillet_test::RfcVector& v : quillet_test::LoadRfcVectors()) {
            if (v.method != "otp-sha1") {
                continue;
            }
            ++rows;
            ChooseMethod(2);
            Fill(QStringLiteral("%1 %2").arg(v.count).arg(QString::fromStdString(v.seed)),
                 QString::fromStdString(v.passPhrase));
            QCOMPARE(PressCalculate().size(), std::size_t{0});
            QCOMPARE(Result()->toPlainText(), QString::fromStdString(v.words) + QLatin1Char(' '));
        }
        QCOMPARE(rows, 9);

        // The other methods keep their answers.
        ChooseMethod(1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        PressCalculate();
        QCOMPARE(Result()->toPlainText(), kResponse);

        // Off again, otp-sha1 folds the digest's own bytes as before.
        Sha1RfcOrderItem()->trigger();
        ChooseMethod(2);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        PressCalculate();
        OtpRequest plain{2, u"99 TeSt", u"This is a test."};
        QCOMPARE(Result()->toPlainText(), QString::fromStdU16String(CalculateOtp(plain).response));
        QVERIFY(Result()->toPlainText() != QStringLiteral("GAFF WAIT SKID GIG SKY EYED "));
    }

    void seedsOfEveryCaseAnswerTheirVectors()
    {
        Start();
        Sha1RfcOrderItem()->trigger();
        const QStringList methods{"otp-md4", "otp-md5", "otp-sha1", "otp-rmd160"};
        for (const quillet_test::RfcVector& v : quillet_test::LoadSeedCaseVectors()) {
            const QString method = QString::fromStdString(v.method);
            const QString challenge = QStringLiteral("%1 %2").arg(v.count).arg(QString::fromStdString(v.seed));
            ChooseMethod(int(methods.indexOf(method)));
            Fill(challenge, QString::fromStdString(v.passPhrase));
            const std::vector<SeenBox> boxes = PressCalculate();
            QVERIFY2(boxes.empty(), qPrintable(method + QLatin1Char(' ') + challenge));
            QCOMPARE(Result()->toPlainText(), QString::fromStdString(v.words) + QLatin1Char(' '));
        }
    }

    void seedBookQuestion_data()
    {
        QTest::addColumn<QString>("secondPassPhrase");
        QTest::addColumn<QString>("secondChallenge");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("goOn");
        const QString check = QStringLiteral("This is not the pass phrase you used for this seed before.");
        const QString skipped = QStringLiteral(
            "The server asks for count 30, but count 50 was already answered for this seed. This answer would give "
            "away 19 logins: whoever sees it can compute the answers for every count above it. A fake server asks "
            "for a low count to collect many logins at once.");
        for (const bool goOn : {false, true}) {
            const char* how = goOn ? "answered anyway" : "Enter answers nothing";
            QTest::addRow("another pass phrase, %s", how)
                << QStringLiteral("Not the same.") << QStringLiteral("49 BoOk") << check << goOn;
            QTest::addRow("19 counts skipped, %s", how) << kPassPhrase << QStringLiteral("30 BoOk") << skipped << goOn;
            QTest::addRow("both, %s", how) << QStringLiteral("Not the same.") << QStringLiteral("30 BoOk")
                                           << check + QStringLiteral("\n\n") + skipped << goOn;
        }
    }

    void seedBookQuestion()
    {
        QFETCH(QString, secondPassPhrase);
        QFETCH(QString, secondChallenge);
        QFETCH(QString, question);
        QFETCH(bool, goOn);
        Start();
        // Lower case and otp-md5 with the same letters: one entry, the seed as it is hashed.
        AnswerPlainly(1, QStringLiteral("50 book"), kPassPhrase);
        const QString firstResult = Result()->toPlainText();
        const QByteArray bookBefore = m_config->BookBytes();
        const QString storedBefore = StoredSetting(QStringLiteral("LastChallenge"));
        QCOMPARE(BookEntries().size(), qsizetype{1});

        Fill(secondChallenge, secondPassPhrase);
        QString defaultButton;
        QCOMPARE(PressCalculateAndAnswer(goOn, &defaultButton), question);
        QCOMPARE(defaultButton, QStringLiteral("&Don't answer"));
        QVERIFY(View()->m_strPassword.isEmpty());
        if (!goOn) {
            // As after a message: what was typed stays, nothing was answered, stored or written.
            QCOMPARE(Challenge()->text(), secondChallenge);
            QCOMPARE(Password()->text(), secondPassPhrase);
            QCOMPARE(Result()->toPlainText(), firstResult);
            QCOMPARE(StoredSetting(QStringLiteral("LastChallenge")), storedBefore);
            QCOMPARE(m_config->BookBytes(), bookBefore);
            return;
        }
        OtpRequest plain{1, secondChallenge.toStdU16String(), secondPassPhrase.toStdU16String()};
        const OtpResult expected = CalculateOtp(plain);
        QCOMPARE(Result()->toPlainText(), QString::fromStdU16String(expected.response));
        QCOMPARE(Challenge()->text(), QString::fromStdU16String(expected.nextChallenge));
        QVERIFY(Password()->text().isEmpty());
        const QList<QByteArray> entries = BookEntries();
        QCOMPARE(entries.size(), qsizetype{1});
        const QList<QByteArray> fields = entries[0].split(' ');
        QCOMPARE(fields.value(1), QByteArray("book"));
        const bool skipping = secondChallenge.startsWith(QStringLiteral("30"));
        // `last` goes down to the count answered; past the skipped counts the entry is marked.
        QCOMPARE(fields.value(2), skipping ? QByteArray("30") : QByteArray("49"));
        QCOMPARE(fields.value(5).contains('g'), skipping);
        QCOMPARE(Note()->text().contains(QStringLiteral("the answers above it were given away")), skipping);
        if (skipping) {
            ExpectNoteShown();
        }
    }

    void seedBookNotes()
    {
        Start();
        AnswerPlainly(1, QStringLiteral("99 BoOk"), kPassPhrase);
        QVERIFY(!Note()->isVisible());
        QVERIFY(Note()->text().isEmpty());

        const QString low =
            QStringLiteral("Logins left on this seed after this one: 5. \"quillet-cli --init\" re-initialises it.");
        const QString above = QStringLiteral(
            "Count 8 is above the lowest count answered for this seed (5). If the server was reset with the same "
            "seed and pass phrase, answers already sent are valid again.");
        // 93 counts skipped: answered anyway, and from then on every answer says so.
        Fill(QStringLiteral("5 BoOk"), kPassPhrase);
        QVERIFY(!PressCalculateAndAnswer(true).isEmpty());
        const QString givenAway = QStringLiteral(
            "An answer on this seed was given past the skipped-counts warning, so the answers above it were given "
            "away. \"quillet-cli --init\" re-initialises the seed.");
        QCOMPARE(Note()->text(), givenAway + QLatin1Char('\n') + low);
        ExpectNoteShown();

        Fill(QStringLiteral("8 BoOk"), kPassPhrase);
        QVERIFY(PressCalculate().empty());
        const QString lowAt8 = QString(low).replace(QLatin1Char('5'), QLatin1Char('8'));
        QCOMPARE(Note()->text(), givenAway + QLatin1Char('\n') + lowAt8 + QLatin1Char('\n') + above);
        ExpectNoteShown();

        // A note goes with the answer it belongs to.
        AnswerPlainly(2, QStringLiteral("99 other"), kPassPhrase);
        QVERIFY(Note()->text().isEmpty());
        QVERIFY(!Note()->isVisible());
    }

    void theOfferedChallengeConfirmsNothing()
    {
        // Confirming a check says the server took the answer before; the next
        // challenge the form filled in itself was asked by no server.
        const auto flags = [this] { return BookEntries().value(0).split(' ').value(5); };
        Start();
        AnswerPlainly(1, QStringLiteral("50 BoOk"), kPassPhrase);
        QCOMPARE(Challenge()->text(), QStringLiteral("49 BoOk"));
        Type(Password(), kPassPhrase);
        QVERIFY(PressCalculate().empty());
        QCOMPARE(BookEntries().value(0).split(' ').value(2), QByteArray("49"));
        QCOMPARE(flags(), QByteArray("-"));
        // Nor after a restart, which brings back the challenge last offered.
        Restart();
        QCOMPARE(Challenge()->text(), QStringLiteral("48 BoOk"));
        Type(Password(), kPassPhrase);
        QVERIFY(PressCalculate().empty());
        QCOMPARE(flags(), QByteArray("-"));
        // The server's own line, pasted, is the server asking.
        AnswerPlainly(0, QStringLiteral("otp-md5 46 BoOk"), kPassPhrase);
        QCOMPARE(BookEntries().value(0).split(' ').value(2), QByteArray("46"));
        QCOMPARE(flags(), QByteArray("c"));
    }

    void aSeedTooLongToKeepIsNoted()
    {
        Start();
        AnswerPlainly(1, QStringLiteral("50 abcdefghijklmnopq"), kPassPhrase);
        QCOMPARE(Note()->text(),
                 QStringLiteral("This seed is longer than 16 characters, so the seed book does not keep it."));
        QVERIFY(BookEntries().isEmpty());
    }

    void rememberSeedsOffWritesNothing()
    {
        Start();
        AnswerPlainly(1, QStringLiteral("50 BoOk"), kPassPhrase);
        const QByteArray bookBefore = m_config->BookBytes();
        QVERIFY(!bookBefore.isEmpty());
        QAction* item = RememberSeedsItem();
        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(StoredSetting(QStringLiteral("RememberSeeds")), QStringLiteral("0"));

        Restart();
        QVERIFY(!RememberSeedsItem()->isChecked());
        // Neither asked nor written: another pass phrase, 19 counts skipped.
        AnswerPlainly(1, QStringLiteral("30 BoOk"), QStringLiteral("Not the same."));
        QCOMPARE(m_config->BookBytes(), bookBefore);
        // Running out is told without a book.
        AnswerPlainly(1, QStringLiteral("3 new"), kPassPhrase);
        QVERIFY(Note()->text().startsWith(QStringLiteral("Logins left on this seed after this one: 3.")));
        QCOMPARE(m_config->BookBytes(), bookBefore);

        // On again, the book asks as before.
        RememberSeedsItem()->trigger();
        QCOMPARE(StoredSetting(QStringLiteral("RememberSeeds")), QStringLiteral("1"));
        Fill(QStringLiteral("30 BoOk"), kPassPhrase);
        QVERIFY(!PressCalculateAndAnswer(false).isEmpty());
    }

    void forgetAllSeedsEmptiesTheBook()
    {
        Start();
        AnswerPlainly(1, QStringLiteral("50 BoOk"), kPassPhrase);
        AnswerPlainly(2, QStringLiteral("50 other"), kPassPhrase);
        const QByteArray before = m_config->BookBytes();
        QCOMPARE(BookEntries().size(), qsizetype{2});

        const auto forget = [this](const QString& press) {
            QString text;
            QString defaultButton;
            const ModalWatcher watcher([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box != nullptr);
                text = box->text();
                defaultButton = box->defaultButton()->text();
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == press) {
                        button->click();
                    }
                }
            });
            ForgetSeedsItem()->trigger();
            QCOMPARE(watcher.Seen(), 1);
            QCOMPARE(
                text,
                QStringLiteral("Forget every seed Quillet remembers? The next answer on each seed is not checked."));
            QCOMPARE(defaultButton, QStringLiteral("&Keep them"));
        };
        forget(QStringLiteral("&Keep them"));
        QCOMPARE(m_config->BookBytes(), before);
        forget(QStringLiteral("&Forget"));
        QVERIFY(BookEntries().isEmpty());
        // The salt stays.
        QCOMPARE(m_config->BookBytes(), before.left(before.indexOf('\n', before.indexOf('\n') + 1) + 1));

        // Forgotten, a count far below is answered without a question.
        AnswerPlainly(1, QStringLiteral("30 BoOk"), QStringLiteral("Not the same."));
        QCOMPARE(BookEntries().size(), qsizetype{1});
    }

    void unusableBookStillAnswers_data()
    {
        QTest::addColumn<QString>("blocked");  // made a file, or a folder, where the book needs the other
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("ending");
        QTest::newRow("the book's folder is a file")
            << QStringLiteral("quillet") << false << QStringLiteral("; this answer is not checked.");
        // Not a file of the user's own: not used at all.
        QTest::newRow("the book is a folder") << QStringLiteral("quillet/seed-book") << true
                                              << QStringLiteral(
                                                     " is not used: it or its folder is not owned by you "
                                                     "or is writable by others.");
    }

    void unusableBookStillAnswers()
    {
        QFETCH(QString, blocked);
        QFETCH(bool, folder);
        QFETCH(QString, ending);
        const QString path = m_config->StatePath() + QLatin1Char('/') + blocked;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(QFile::setPermissions(QFileInfo(path).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (folder) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Start();
        ChooseMethod(1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        // No box: the answer comes, with one line of warning under it.
        QVERIFY(PressCalculate().empty());
        QCOMPARE(Result()->toPlainText(), kResponse);
        QCOMPARE(Challenge()->text(), QStringLiteral("98 TeSt"));
        const QString note = Note()->text();
        QVERIFY2(note.startsWith(QStringLiteral("The seed book ") + m_config->BookFile()), qPrintable(note));
        QVERIFY2(note.endsWith(ending), qPrintable(note));
        QVERIFY2(!note.contains(QLatin1Char('\n')), qPrintable(note));
        ExpectNoteShown();
    }

    void exitClosesWithoutAQuestion()
    {
        Start();
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        QPointer<platform::Frame> frame = m_app->MainWindow();
        const ModalWatcher watcher([](QWidget* modal) { modal->close(); });
        QAction* exit = MenuItem(QStringLiteral("E&xit"));
        QVERIFY(exit != nullptr);
        exit->trigger();
        QTRY_VERIFY(frame.isNull());
        QCOMPARE(watcher.Seen(), 0);
    }

    void longChainCanBeCancelled()
    {
        Start();
        ChooseMethod(0);
        Fill(QStringLiteral("2000000000 slow"), QStringLiteral("secret"));
        const QByteArray before = m_config->ProfileBytes();

        int progressDialogs = 0;
        int otherModals = 0;
        bool closedMeanwhile = false;
        QPointer<platform::Frame> frame = m_app->MainWindow();
        const ModalWatcher watcher([&](QWidget* modal) {
            auto* progress = qobject_cast<QProgressDialog*>(modal);
            if (progress == nullptr) {
                ++otherModals;
                modal->close();
                return;
            }
            ++progressDialogs;
            // The form is blocked: closing the window is refused while the chain runs.
            frame->close();
            closedMeanwhile = !frame->isVisible();
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QTest::mouseClick(Calculate(), Qt::LeftButton);

        QCOMPARE(progressDialogs, 1);
        QCOMPARE(otherModals, 0);
        QVERIFY(!closedMeanwhile);
        QVERIFY(!frame.isNull());
        QVERIFY(Result()->toPlainText().isEmpty());
        QCOMPARE(Challenge()->text(), QStringLiteral("2000000000 slow"));
        QCOMPARE(Password()->text(), QStringLiteral("secret"));
        QVERIFY(View()->m_strPassword.isEmpty());
        QCOMPARE(m_config->ProfileBytes(), before);

        // The form works again afterwards.
        ChooseMethod(1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        QVERIFY(PressCalculate().empty());
        QCOMPARE(Result()->toPlainText(), kResponse);
    }

    void resultAndFieldsCopy_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QKeyCombination>("copy");
        QTest::addColumn<QString>("copied");
        QTest::newRow("result, Ctrl+C") << IDC_RESULT << QKeyCombination(Qt::CTRL, Qt::Key_C) << kResponse;
        QTest::newRow("result, Ctrl+Insert") << IDC_RESULT << QKeyCombination(Qt::CTRL, Qt::Key_Insert) << kResponse;
        QTest::newRow("challenge, Ctrl+C")
            << IDC_CHALLENGE << QKeyCombination(Qt::CTRL, Qt::Key_C) << QStringLiteral("98 TeSt");
    }

    void resultAndFieldsCopy()
    {
        QFETCH(int, field);
        QFETCH(QKeyCombination, copy);
        QFETCH(QString, copied);
        Start();
        ChooseMethod(1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        QVERIFY(PressCalculate().empty());

        QApplication::clipboard()->clear();
        QWidget* widget = View()->GetDlgItem(field);
        m_app->MainWindow()->activateWindow();
        widget->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(m_app->MainWindow()));
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, copy.key(), copy.keyboardModifiers());
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void openAndSaveLeaveFilesAndForm_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::newRow("Ctrl+O") << QKeyCombination(Qt::CTRL, Qt::Key_O);
        QTest::newRow("Ctrl+S") << QKeyCombination(Qt::CTRL, Qt::Key_S);
    }

    void openAndSaveLeaveFilesAndForm()
    {
        QFETCH(QKeyCombination, key);
        const QString path = m_config->Path() + QStringLiteral("/notes.txt");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me\n");
        }
        Start();
        ChooseMethod(1);
        Fill(QStringLiteral("99 TeSt"), kPassPhrase);
        QVERIFY(PressCalculate().empty());
        const QByteArray before = m_config->ProfileBytes();

        const ModalWatcher watcher([&path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog == nullptr) {
                modal->close();
                return;
            }
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        m_app->MainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_app->MainWindow()));
        QTest::keyClick(Challenge(), key.key(), key.keyboardModifiers());
        QCOMPARE(watcher.Seen(), 1);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me\n"));
        QCOMPARE(m_config->ProfileBytes(), before);
        QCOMPARE(m_app->RecentFiles(), QStringList(4, QString()));
        QCOMPARE(Result()->toPlainText(), kResponse);
        QCOMPARE(Challenge()->text(), QStringLiteral("98 TeSt"));
        QCOMPARE(Method()->currentText(), QStringLiteral("otp-md5"));
    }

    void withoutADisplayOneLineAndFailure_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("--version after --") << QStringList{QStringLiteral("--"), QStringLiteral("--version")};
    }
    void withoutADisplayOneLineAndFailure()
    {
        QFETCH(QStringList, arguments);
        const Finished run = RunWithoutDisplay(arguments);
        QVERIFY(run.exitCode > 0);
        QVERIFY2(run.err.startsWith("quillet: no display found"), run.err.constData());
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY(run.out.isEmpty());
    }

    void helpAndVersionWithoutADisplay_data()
    {
        const QByteArray version = QByteArray("quillet ") + quillet::version::kText + "\n";
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("outStart");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << version;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QByteArray("Usage: quillet ");
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << QByteArray("Usage: quillet ");
        QTest::newRow("after Qt's options")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--version")} << version;
    }
    void helpAndVersionWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, outStart);
        const Finished run = RunWithoutDisplay(arguments);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.startsWith(outStart), run.out.constData());
        QVERIFY(run.err.isEmpty());
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
