#include "platform/dialog.h"

#include "platform/application.h"
#include "platform/dialog_units.h"
#include "platform/frame_wnd.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QVBoxLayout>

namespace platform {

Dialog::Dialog(int templateId, QWidget* parent)
    : QDialog(parent != nullptr ? parent
                                : (Application::Current() != nullptr ? Application::Current()->MainWindow() : nullptr)),
      m_templateId(templateId)
{}

int Dialog::DoModal()
{
    const DialogTemplate* tmpl = FindDialogTemplate(m_templateId);
    if (tmpl == nullptr) {
        return -1;
    }
    setWindowTitle(TranslateResource(tmpl->caption));
    auto* body = new QWidget(this);
    const QSize size = m_controls.Build(*body, *tmpl);
    body->setFixedSize(size);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setFont(DialogFont());

    if (!OnInitDialog()) {
        return -1;
    }
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange& /*dx*/) {}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(m_controls, saveAndValidate);
    DoDataExchange(dx);
    return true;
}

void Dialog::CenterWindow()
{
    adjustSize();
    QRect area;
    if (parentWidget() != nullptr && parentWidget()->isVisible()) {
        area = parentWidget()->window()->frameGeometry();
    } else if (const QScreen* screen = this->screen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    QRect mine = frameGeometry();
    mine.moveCenter(area.center());
    move(mine.topLeft());
}

}  // namespace platform
