#pragma once

// The main window: menu and About button above the calculator form.

#include "platform/command_bar.h"
#include "platform/frame_wnd.h"

class CMainFrame : public platform::Frame {
protected:
    int OnCreate() override;

private:
    platform::CommandBar m_wndCommandBar;
};
