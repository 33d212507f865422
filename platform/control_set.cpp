#include "platform/control_set.h"

#include "platform/application.h"
#include "platform/dialog_units.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace platform {

namespace {

Qt::FocusPolicy FocusFor(unsigned controlStyle, Qt::FocusPolicy tabbed)
{
    return (controlStyle & style::kTabStop) != 0 ? tabbed : Qt::ClickFocus;
}

QWidget* MakeEdit(QWidget& parent, const ControlTemplate& control)
{
    if ((control.style & style::kMultiline) != 0) {
        auto* edit = new QPlainTextEdit(&parent);
        edit->setReadOnly((control.style & style::kReadOnly) != 0);
        // Read-only text must stay selectable and copyable from the keyboard too.
        edit->setTextInteractionFlags(edit->isReadOnly()
                                          ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                          : Qt::TextEditorInteraction);
        edit->setTabChangesFocus(true);
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setFrameShape((control.style & style::kBorder) != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
        edit->setPlainText(control.text);
        return edit;
    }
    auto* edit = new QLineEdit(control.text, &parent);
    edit->setFrame((control.style & style::kBorder) != 0);
    edit->setReadOnly((control.style & style::kReadOnly) != 0);
    if ((control.style & style::kPassword) != 0) {
        edit->setEchoMode(QLineEdit::Password);
    }
    return edit;
}

QWidget* MakeIcon(QWidget& parent, const ControlTemplate& control, QSize pixels)
{
    auto* label = new QLabel(&parent);
    const Application* app = Application::Current();
    if (app != nullptr) {
        const auto found = app->Resources().icons.find(control.text.toInt());
        if (found != app->Resources().icons.end()) {
            QIcon icon;
            for (const QString& file : found->second) {
                icon.addFile(file);
            }
            const int side = std::min({pixels.width(), pixels.height(), 32});
            label->setPixmap(icon.pixmap(side, side));
        }
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* MakeControl(QWidget& parent, const ControlTemplate& control, QSize pixels)
{
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(control.text, &parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Icon:
        return MakeIcon(parent, control, pixels);
    case ControlKind::Edit: {
        QWidget* edit = MakeEdit(parent, control);
        edit->setFocusPolicy(FocusFor(control.style, Qt::StrongFocus));
        return edit;
    }
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(&parent);
        combo->setEditable(false);
        combo->setFocusPolicy(FocusFor(control.style, Qt::StrongFocus));
        return combo;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(control.text, &parent);
        button->setAutoDefault(false);
        button->setFocusPolicy(FocusFor(control.style, Qt::StrongFocus));
        return button;
    }
    }
    return new QWidget(&parent);
}

} // namespace

QSize ControlSet::Build(QWidget& parent, const DialogTemplate& tmpl)
{
    parent.setFont(DialogFont());
    const DialogUnits units(parent.font());
    QWidget* previousTab = nullptr;
    for (const ControlTemplate& control : tmpl.controls) {
        QRect pixels = units.ToPixels(control.box);
        QWidget* widget = MakeControl(parent, control, pixels.size());
        if (control.kind == ControlKind::Label) {
            // Desktop fonts run wider than the one the templates were measured with;
            // a label may reach into the gap before its field rather than lose its colon.
            pixels.setWidth(std::max(pixels.width(), widget->sizeHint().width()));
        }
        if (control.kind == ControlKind::ComboBox) {
            // A list's template height counts the open list; closed, it is as tall as the font asks.
            pixels.setHeight(std::min(pixels.height(), widget->sizeHint().height()));
        }
        widget->setGeometry(pixels);
        if (control.id >= 0) {
            widget->setObjectName(QStringLiteral("control%1").arg(control.id));
            m_items[control.id] = widget;
        }
        if ((control.style & style::kTabStop) != 0) {
            if (previousTab != nullptr) {
                QWidget::setTabOrder(previousTab, widget);
            }
            previousTab = widget;
        }
    }
    for (const auto& [id, text] : tmpl.listItems) {
        if (auto* combo = qobject_cast<QComboBox*>(Item(id))) {
            combo->addItem(text);
        }
    }
    // A list starts without a selection until the data exchange sets one.
    for (const auto& [id, widget] : m_items) {
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            combo->setCurrentIndex(-1);
        }
    }
    return units.ToPixels(tmpl.size);
}

QWidget* ControlSet::Item(int id) const
{
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

} // namespace platform
