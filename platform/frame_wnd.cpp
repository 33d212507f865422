#include "platform/frame_wnd.h"

#include "platform/application.h"
#include "platform/document.h"
#include "platform/form_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>

#include <utility>

namespace platform {

Frame::Frame() = default;

bool Frame::LoadFrame(int resourceId, Document* document, std::function<FormView*()> makeView)
{
    m_document = document;
    m_makeView = std::move(makeView);

    // The document string's first field is the window title.
    setWindowTitle(FindResourceString(resourceId).section(QLatin1Char('\n'), 0, 0));
    if (const Application* app = Application::Current()) {
        const auto icon = app->Resources().icons.find(resourceId);
        if (icon != app->Resources().icons.end()) {
            QIcon windowIcon;
            for (const QString& file : icon->second) {
                windowIcon.addFile(file);
            }
            setWindowIcon(windowIcon);
        }
    }
    if (OnCreate() == -1) {
        return false;
    }

    if (const Application* app = Application::Current()) {
        const auto table = app->Resources().accelerators.find(resourceId);
        if (table != app->Resources().accelerators.end()) {
            for (const Accelerator& accelerator : table->second) {
                auto* action = new QAction(this);
                action->setShortcut(accelerator.key);
                action->setShortcutContext(Qt::WindowShortcut);
                action->setData(accelerator.command);
                // A key whose command nobody handles stays with the focused control,
                // so the editing keys keep working in the text fields.
                action->setEnabled(CanRoute(accelerator.command));
                const int command = accelerator.command;
                connect(action, &QAction::triggered, this, [this, command] { RouteCommand(command); });
                addAction(action);
            }
        }
    }
    adjustSize();
    return true;
}

int Frame::OnCreate()
{
    if (!m_makeView) {
        return -1;
    }
    FormView* view = m_makeView();
    if (view == nullptr) {
        return -1;
    }
    if (!view->Create(this)) {
        delete view;
        return -1;
    }
    m_view = view;
    setCentralWidget(view);
    return 0;
}

void Frame::ShowWindow(int command)
{
    if (command == kShowHide) {
        hide();
    } else {
        show();
    }
}

void Frame::UpdateWindow()
{
    if (isVisible()) {
        repaint();
    }
}

void Frame::InitialUpdateFrame()
{
    if (m_view != nullptr) {
        m_view->OnInitialUpdate();
    }
}

bool Frame::RouteCommand(int id)
{
    if (m_busy) {
        return false;
    }
    if (m_view != nullptr && m_view->OnCommand(id)) {
        return true;
    }
    if (m_document != nullptr && m_document->OnCommand(id)) {
        return true;
    }
    if (OnCommand(id)) {
        return true;
    }
    Application* app = Application::Current();
    return app != nullptr && app->OnCommand(id);
}

bool Frame::CanRoute(int id) const
{
    const Application* app = Application::Current();
    return (m_view != nullptr && m_view->Handles(id)) || (m_document != nullptr && m_document->Handles(id))
        || Handles(id) || (app != nullptr && app->Handles(id));
}

std::optional<bool> Frame::RouteCheck(int id) const
{
    const Application* app = Application::Current();
    for (const CommandTarget* target : {static_cast<const CommandTarget*>(m_view),
                                        static_cast<const CommandTarget*>(m_document),
                                        static_cast<const CommandTarget*>(this),
                                        static_cast<const CommandTarget*>(app)}) {
        if (target != nullptr) {
            if (const std::optional<bool> checked = target->IsChecked(id)) {
                return checked;
            }
        }
    }
    return std::nullopt;
}

void Frame::closeEvent(QCloseEvent* event)
{
    // A command in progress still uses the view; the window goes once it is done.
    if (m_busy) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

}  // namespace platform
