// Draws the README's pictures with the program's own code, offscreen: the window
// after RFC 2289's example calculation, and the About box.
//   quillet-screenshots FOLDER   writes FOLDER/window.png and FOLDER/about.png

#include "app/pendra_app.h"
#include "app/pendra_view.h"
#include "app/res/resource.h"
#include "platform/frame_wnd.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

bool Save(QWidget* widget, const QString& path)
{
    if (widget == nullptr || !widget->grab().save(path)) {
        std::fprintf(stderr, "quillet-screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: quillet-screenshots FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();

    // Neither a display nor the user's own settings and seed book play a part in
    // the pictures, and the calculation they show is not written into that book.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    QTemporaryDir state;
    if (!config.isValid() || !state.isValid()) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());

    QApplication qtApp(argc, argv);
    CPendraApp app;
    if (!app.InitInstance()) {
        return 1;
    }
    auto* view = dynamic_cast<CPendraView*>(app.MainWindow()->GetActiveView());
    if (view == nullptr) {
        return 1;
    }
    qobject_cast<QComboBox*>(view->GetDlgItem(IDC_METHOD))->setCurrentIndex(1);  // otp-md5
    qobject_cast<QLineEdit*>(view->GetDlgItem(IDC_CHALLENGE))->setText(QStringLiteral("99 TeSt"));
    qobject_cast<QLineEdit*>(view->GetDlgItem(IDC_PASSWORD))->setText(QStringLiteral("This is a test."));
    qobject_cast<QPushButton*>(view->GetDlgItem(IDC_CALCULATE))->click();
    bool saved = Save(app.MainWindow(), folder + QStringLiteral("/window.png"));

    // The About box is modal: drawn and closed once its loop runs.
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        saved = Save(about, folder + QStringLiteral("/about.png")) && saved;
        if (about != nullptr) {
            about->close();
        }
    });
    app.OnAppAbout();
    return saved ? 0 : 1;
}
