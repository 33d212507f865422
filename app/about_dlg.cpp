#include "app/about_dlg.h"

#include "app/res/resource.h"

CAboutDlg::CAboutDlg() : platform::Dialog(IDD_ABOUTBOX) {}

bool CAboutDlg::OnInitDialog()
{
    platform::Dialog::OnInitDialog();
    CenterWindow();
    return true;
}
