// quillet with a scripted user, for the tests that take its display away. It
// starts as the window does, then does what QUILLET_TEST_SCRIPT names, prints
// "ready" on standard output once that is on the screen, and waits there:
//   box       a challenge without a space, so the warning box is open;
//   about     the About box is open;
//   progress  a chain of two thousand million passes, with its progress dialog;
//   texts     prints the menu's and the form's texts and a text of Qt's own, one a
//             line, in the language the locale chose, and ends.

#include "app/pendra_app.h"
#include "app/res/resource.h"
#include "platform/form_view.h"
#include "platform/frame_wnd.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

class ScriptedApp : public CPendraApp {
public:
    bool InitInstance() override
    {
        if (!CPendraApp::InitInstance()) {
            return false;
        }
        QTimer::singleShot(0, [this] { Act(qgetenv("QUILLET_TEST_SCRIPT")); });
        return true;
    }

private:
    void PrintTexts() const
    {
        QStringList texts;
        for (const QAction* menu : MainWindow()->menuBar()->actions()) {
            texts << menu->text();
            for (const QAction* item : menu->menu()->actions()) {
                texts << item->text();
            }
        }
        for (const QLabel* label : MainWindow()->GetActiveView()->findChildren<QLabel*>()) {
            texts << label->text();
        }
        texts << Item<QPushButton>(IDC_CALCULATE)->text();
        texts << QCoreApplication::translate("QPlatformTheme", "Cancel");
        for (const QString& text : std::as_const(texts)) {
            std::printf("%s\n", text.toUtf8().constData());
        }
        std::fflush(stdout);
    }

    template <class T>
    T* Item(int id) const
    {
        return qobject_cast<T*>(MainWindow()->GetActiveView()->GetDlgItem(id));
    }

    void Act(const QByteArray& script)
    {
        // Told once the modal window is up; its own loop (or the chain's) runs the timer.
        auto* watch = new QTimer(MainWindow());
        QObject::connect(watch, &QTimer::timeout, [watch] {
            const QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal->windowHandle() != nullptr && modal->windowHandle()->isExposed()) {
                watch->stop();
                std::fputs("ready\n", stdout);
                std::fflush(stdout);
            }
        });
        watch->start(20);

        if (script == "texts") {
            watch->stop();
            PrintTexts();
            MainWindow()->close();
            return;
        }
        if (script == "about") {
            OnAppAbout();
            return;
        }
        Item<QLineEdit>(IDC_CHALLENGE)
            ->setText(script == "progress" ? QStringLiteral("2000000000 seed") : QStringLiteral("no-space"));
        Item<QLineEdit>(IDC_PASSWORD)->setText(QStringLiteral("correct horse battery staple"));
        Item<QPushButton>(IDC_CALCULATE)->click();
    }
};

ScriptedApp theApp;

}  // namespace

int main(int argc, char** argv)
{
    theApp.SetTranslations(QStringLiteral("quillet"), QStringLiteral(QUILLET_TRANSLATIONS));
    return platform::AppMain(argc, argv);
}
