#include "app/pendra_app.h"

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/pendra_doc.h"
#include "app/pendra_view.h"
#include "app/res/resource.h"
#include "platform/doc_template.h"

#include <memory>

CPendraApp::CPendraApp() : platform::Application(QuilletResources())
{
    AddCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    AddCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    AddCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
}

bool CPendraApp::InitInstance()
{
    SetRegistryKey(QStringLiteral("Quillet"));
    LoadStdProfileSettings(4);

    AddDocTemplate(std::make_unique<platform::SingleDocTemplate>(
        IDR_MAINFRAME, [] { return std::make_unique<CPendraDoc>(); }, [] { return new CMainFrame; },
        [] { return new CPendraView; }));

    platform::CommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo)) {
        return false;
    }

    MainWindow()->ShowWindow(platform::kShow);
    MainWindow()->UpdateWindow();
    return true;
}

void CPendraApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
