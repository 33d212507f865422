#include "platform/doc_template.h"

#include <utility>

namespace platform {

SingleDocTemplate::SingleDocTemplate(int resourceId, std::function<std::unique_ptr<Document>()> makeDocument,
                                     std::function<Frame*()> makeFrame, std::function<FormView*()> makeView)
    : m_resourceId(resourceId),
      m_makeDocument(std::move(makeDocument)),
      m_makeFrame(std::move(makeFrame)),
      m_makeView(std::move(makeView))
{}

SingleDocTemplate::~SingleDocTemplate()
{
    delete m_frame.data();
}

bool SingleDocTemplate::OpenDocumentFile(const QString* path)
{
    const bool created = m_document == nullptr;
    if (created) {
        m_document = m_makeDocument();
        if (m_document == nullptr) {
            return false;
        }
    }
    bool newFrame = false;
    if (m_frame.isNull()) {
        Frame* frame = m_makeFrame();
        if (frame == nullptr) {
            return false;
        }
        frame->setAttribute(Qt::WA_DeleteOnClose);
        if (!frame->LoadFrame(m_resourceId, m_document.get(), m_makeView)) {
            delete frame;
            if (created) {
                m_document.reset();
            }
            return false;
        }
        m_frame = frame;
        newFrame = true;
    }
    const bool ready = path != nullptr ? m_document->OnOpenDocument(*path) : m_document->OnNewDocument();
    if (!ready) {
        if (newFrame) {
            delete m_frame.data();
        }
        return false;
    }
    m_frame->InitialUpdateFrame();
    return true;
}

}  // namespace platform
