#pragma once

// The About box: icon, name, version and build.

#include "platform/dialog.h"

class CAboutDlg : public platform::Dialog {
public:
    CAboutDlg();

protected:
    bool OnInitDialog() override;
};
