#pragma once

#include <QString>

class QWidget;

namespace platform {

/** Asks for a file to open (save = false) or a file name to save under; empty when cancelled. */
[[nodiscard]] QString PromptFileName(QWidget* parent, bool save);

}  // namespace platform
