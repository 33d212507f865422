#pragma once

#include "platform/document.h"
#include "platform/form_view.h"
#include "platform/frame_wnd.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace platform {

/** One document, one frame and one view, created together. */
class SingleDocTemplate {
public:
    SingleDocTemplate(int resourceId, std::function<std::unique_ptr<Document>()> makeDocument,
                      std::function<Frame*()> makeFrame, std::function<FormView*()> makeView);
    ~SingleDocTemplate();
    /** Creates (or re-initialises) the document, with its frame and view on first use. */
    bool OpenDocumentFile(const QString* path);
    [[nodiscard]] Frame* GetFrame() const { return m_frame; }

private:
    int m_resourceId;
    std::function<std::unique_ptr<Document>()> m_makeDocument;
    std::function<Frame*()> m_makeFrame;
    std::function<FormView*()> m_makeView;
    std::unique_ptr<Document> m_document;
    QPointer<Frame> m_frame;
};

}  // namespace platform
