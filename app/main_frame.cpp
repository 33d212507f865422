#include "app/main_frame.h"

#include "app/res/resource.h"

#include <array>

namespace {

constexpr std::array<platform::ToolButton, 2> kCommandBarButtons{{
    {0, 0, true},
    {0, ID_APP_ABOUT, false},
}};

}  // namespace

int CMainFrame::OnCreate()
{
    if (platform::Frame::OnCreate() == -1) {
        return -1;
    }
    if (!m_wndCommandBar.Create(*this) || !m_wndCommandBar.InsertMenuBar(IDR_MAINFRAME)
        || !m_wndCommandBar.AddBitmap(IDR_MAINFRAME, 1) || !m_wndCommandBar.AddButtons(kCommandBarButtons)) {
        return -1;
    }
    if (!m_wndCommandBar.AddAdornments(0)) {
        return -1;
    }
    // A handheld shell would be told here to raise its on-screen keyboard for
    // this window as for an input dialog; desktops bring their own input
    // methods, so there is nothing to ask for.
    return 0;
}
