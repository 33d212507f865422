#pragma once

// The application object: where settings live, and the one document, frame and view.

#include "platform/application.h"

class CPendraApp : public platform::Application {
public:
    CPendraApp();
    bool InitInstance() override;
    void OnAppAbout();
};
