#pragma once

// The document the framework asks for; the calculator keeps nothing in it.

#include "platform/document.h"

class CPendraDoc : public platform::Document {
public:
    bool OnNewDocument() override;
};
