#pragma once

#include "platform/resources.h"

#include <QIcon>

#include <span>
#include <vector>

class QToolBar;

namespace platform {

class Frame;

/** The menu bar and the tool bar below it, built from a menu and a button table. */
class CommandBar {
public:
    bool Create(Frame& frame);
    bool InsertMenuBar(int menuId);
    bool AddBitmap(int bitmapId, int imageCount);
    bool AddButtons(std::span<const ToolButton> buttons);
    /** Close and help boxes belong to the window manager here, so there is nothing to add. */
    bool AddAdornments(unsigned flags);

private:
    Frame* m_frame = nullptr;
    QToolBar* m_toolBar = nullptr;
    std::vector<QIcon> m_images;
};

}  // namespace platform
