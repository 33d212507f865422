#include "platform/form_view.h"

#include "platform/application.h"

#include <QLayout>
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
    if (!saveAndValidate) {
        FitNotes();
    }
    return true;
}

void FormView::FitNotes()
{
    const QSize natural = m_controls.Refit();
    if (natural != minimumSize()) {
        setMinimumSize(natural);
        updateGeometry();
        // The window takes the new least size now, growing if it was smaller, so a
        // note is whole when the user looks.
        if (QWidget* top = window(); top != this && top->layout() != nullptr) {
            top->layout()->activate();
        }
        if (width() < natural.width() || height() < natural.height()) {
            resize(size().expandedTo(natural));
        }
    }
    m_controls.Arrange(size());
}

void FormView::DoDataExchange(DataExchange& /*dx*/) {}

void FormView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_controls.Arrange(event->size());
}

}  // namespace platform
