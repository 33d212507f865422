#pragma once

#include "platform/cmd_target.h"

#include <QMainWindow>

#include <functional>
#include <optional>

namespace platform {

class Document;
class FormView;

/** Window show commands understood by Frame::ShowWindow. */
inline constexpr int kShowHide = 0;
inline constexpr int kShow = 5;

/** The main window: routes commands to its view, its document and the application. */
class Frame : public QMainWindow, public CommandTarget {
public:
    Frame();
    /** Creates the window for resource `resourceId` with its view; false when OnCreate fails. */
    bool LoadFrame(int resourceId, Document* document, std::function<FormView*()> makeView);
    [[nodiscard]] FormView* GetActiveView() const { return m_view; }
    void ShowWindow(int command);
    void UpdateWindow();
    void InitialUpdateFrame();
    /** Dispatches a command: view, then document, then frame, then application. */
    bool RouteCommand(int id);
    /** Whether anything along the route handles `id`; commands without a handler stay disabled. */
    [[nodiscard]] bool CanRoute(int id) const;
    /** The check mark of `id` from the first target along the route that keeps one. */
    [[nodiscard]] std::optional<bool> RouteCheck(int id) const;
    /** Commands are not dispatched while a modal command is running. */
    void SetBusy(bool busy) { m_busy = busy; }

protected:
    /** Creates the view; returns -1 to fail the window's creation. */
    virtual int OnCreate();
    void closeEvent(QCloseEvent* event) override;

private:
    Document* m_document = nullptr;
    FormView* m_view = nullptr;
    std::function<FormView*()> m_makeView;
    bool m_busy = false;
};

}  // namespace platform
