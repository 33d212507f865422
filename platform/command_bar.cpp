#include "platform/command_bar.h"

#include "platform/application.h"
#include "platform/frame_wnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include <optional>

namespace platform {

namespace {

constexpr int kButtonImageSide = 16;

}  // namespace

bool CommandBar::Create(Frame& frame)
{
    m_frame = &frame;
    m_toolBar = new QToolBar(QCoreApplication::translate("CommandBar", "Command bar"), &frame);
    m_toolBar->setObjectName(QStringLiteral("commandBar"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(kButtonImageSide, kButtonImageSide));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Hiding the only way to the About box from a context menu helps nobody.
    m_toolBar->toggleViewAction()->setEnabled(false);
    frame.addToolBar(Qt::TopToolBarArea, m_toolBar);
    return true;
}

bool CommandBar::InsertMenuBar(int menuId)
{
    const Application* app = Application::Current();
    if (m_frame == nullptr || app == nullptr) {
        return false;
    }
    const auto found = app->Resources().menus.find(menuId);
    if (found == app->Resources().menus.end()) {
        return false;
    }
    QMenuBar* bar = m_frame->menuBar();
    bar->clear();
    Frame* frame = m_frame;
    for (const MenuPopup& popup : found->second) {
        QMenu* menu = bar->addMenu(TranslateResource(popup.text));
        for (const MenuItem& item : popup.items) {
            if (item.command == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(TranslateResource(item.text));
            action->setData(item.command);
            action->setEnabled(m_frame->CanRoute(item.command));
            const int command = item.command;
            // A command's string is its prompt: the status text, a line feed, the short name.
            if (const QString status = TranslateResource(FindResourceString(command).section(QLatin1Char('\n'), 0, 0));
                !status.isEmpty()) {
                action->setStatusTip(status);
                // The window has no status bar; the menu shows the prompt as the item's tip instead.
                action->setToolTip(status);
                menu->setToolTipsVisible(true);
            }
            if (const std::optional<bool> checked = frame->RouteCheck(command)) {
                action->setCheckable(true);
                action->setChecked(*checked);
            }
            QObject::connect(action, &QAction::triggered, frame, [frame, action, command] {
                frame->RouteCommand(command);
                // Qt has flipped the mark already; the handler's state decides, also when it did not run.
                if (const std::optional<bool> checked = frame->RouteCheck(command)) {
                    action->setChecked(*checked);
                }
            });
        }
        QObject::connect(menu, &QMenu::aboutToShow, frame, [frame, menu] {
            for (QAction* action : menu->actions()) {
                if (const std::optional<bool> checked = frame->RouteCheck(action->data().toInt())) {
                    action->setChecked(*checked);
                }
            }
        });
    }
    return true;
}

bool CommandBar::AddBitmap(int bitmapId, int imageCount)
{
    const Application* app = Application::Current();
    if (app == nullptr || imageCount < 0) {
        return false;
    }
    const auto found = app->Resources().bitmaps.find(bitmapId);
    if (found == app->Resources().bitmaps.end() || found->second.isEmpty()) {
        return false;
    }
    std::vector<QIcon> images(static_cast<std::size_t>(imageCount));
    for (const QString& file : found->second) {
        // A strip's height tells its scale; each scale keeps the buttons sharp on screens of that density.
        QPixmap strip(file);
        const int scale = strip.height() / kButtonImageSide;
        const int side = scale * kButtonImageSide;
        if (strip.isNull() || scale < 1 || strip.height() != side || strip.width() < imageCount * side) {
            return false;
        }
        for (int i = 0; i < imageCount; ++i) {
            QPixmap image = strip.copy(i * side, 0, side, side);
            image.setDevicePixelRatio(scale);
            images[static_cast<std::size_t>(i)].addPixmap(image);
        }
    }
    m_images.insert(m_images.end(), images.begin(), images.end());
    return true;
}

bool CommandBar::AddButtons(std::span<const ToolButton> buttons)
{
    if (m_toolBar == nullptr) {
        return false;
    }
    for (const ToolButton& button : buttons) {
        if (button.separator) {
            m_toolBar->addSeparator();
            continue;
        }
        if (button.image < 0 || static_cast<std::size_t>(button.image) >= m_images.size()) {
            return false;
        }
        QAction* action = m_toolBar->addAction(m_images[static_cast<std::size_t>(button.image)], QString());
        action->setData(button.command);
        action->setEnabled(m_frame->CanRoute(button.command));
        // The button shows no text; the menu's wording, without access key and ellipsis,
        // is its tip and what a screen reader calls it.
        for (const QAction* item : m_frame->menuBar()->findChildren<QAction*>()) {
            if (item->data().toInt() == button.command && !item->text().isEmpty()) {
                action->setToolTip(item->iconText());
                if (QWidget* shown = m_toolBar->widgetForAction(action)) {
                    shown->setAccessibleName(item->iconText());
                }
                break;
            }
        }
        Frame* frame = m_frame;
        const int command = button.command;
        QObject::connect(action, &QAction::triggered, frame, [frame, command] { frame->RouteCommand(command); });
    }
    return true;
}

bool CommandBar::AddAdornments(unsigned /*flags*/)
{
    return m_toolBar != nullptr;
}

}  // namespace platform
