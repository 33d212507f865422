#include "platform/document.h"

#include "platform/application.h"
#include "platform/file_prompt.h"
#include "platform/frame_wnd.h"

namespace platform {

Document::Document()
{
    AddCommand(cmd::kFileSave, [this] {
        const Application* app = Application::Current();
        const QString path = PromptFileName(app != nullptr ? app->MainWindow() : nullptr, true);
        if (!path.isEmpty()) {
            OnSaveDocument(path);
        }
    });
}

bool Document::OnNewDocument()
{
    return true;
}

bool Document::OnOpenDocument(const QString& /*path*/)
{
    return true;
}

bool Document::OnSaveDocument(const QString& /*path*/)
{
    // There is no content, and creating the file would truncate whatever the
    // user picked, so the file is left as it is.
    return true;
}

}  // namespace platform
