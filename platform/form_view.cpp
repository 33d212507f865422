#include "platform/form_view.h"

#include "platform/application.h"

#include <QResizeEvent>

namespace platform {

FormView::FormView(int templateId) : m_templateId(templateId) {}

bool FormView::Create(QWidget* parent)
{
    const DialogTemplate* tmpl = FindDialogTemplate(m_templateId);
    if (tmpl == nullptr) {
        return false;
    }
    setParent(parent);
    const QSize size = m_controls.Build(*this, *tmpl);
    setMinimumSize(size);
    resize(size);
    return true;
}

void FormView::OnInitialUpdate()
{
    UpdateData(false);
}

bool FormView::UpdateData(bool saveAndValidate)
{
    DataExchange dx(m_controls, saveAndValidate);
    DoDataExchange(dx);
    return true;
}

void FormView::DoDataExchange(DataExchange& /*dx*/) {}

void FormView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_controls.Arrange(event->size());
}

}  // namespace platform
