#include "platform/control_set.h"

#include "platform/application.h"
#include "platform/dialog_units.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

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
        edit->setTextInteractionFlags(edit->isReadOnly() ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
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

/** A label's or button's text in the language loaded, its argument filled in. */
QString ShownText(const ControlTemplate& control)
{
    const QString text = TranslateResource(control.text);
    return control.argument.isEmpty() ? text : text.arg(control.argument);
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
            // Taken at the screen's scale, so a larger image of the icon keeps it sharp there.
            label->setPixmap(icon.pixmap(QSize(side, side), label->devicePixelRatio()));
        }
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QWidget* MakeControl(QWidget& parent, const ControlTemplate& control, QSize pixels)
{
    switch (control.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(ShownText(control), &parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if ((control.style & style::kNote) != 0) {
            label->setWordWrap(true);
            label->setVisible(!label->text().isEmpty());
        }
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
        auto* button = new QPushButton(ShownText(control), &parent);
        button->setAutoDefault(false);
        button->setFocusPolicy(FocusFor(control.style, Qt::StrongFocus));
        return button;
    }
    }
    return new QWidget(&parent);
}

bool IsField(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::ComboBox;
}

bool IsNote(const ControlTemplate& control)
{
    return control.kind == ControlKind::Label && (control.style & style::kNote) != 0;
}

/** What a label says about its field: without access-key marks and without the colon that leads into it. */
QString NameFromLabel(const QString& text)
{
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&x" marks x as the access key; "&&" stands for one ampersand.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        name += text[i];
    }
    name = name.trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name.trimmed();
}

/**
 * The width a button needs to show its whole text: the text and the style's
 * margins, without the least width styles give buttons, which the template's
 * size already stands for.
 */
int ButtonTextRoom(const QPushButton& button)
{
    const QStyle* style = button.style();
    const int margins = 2
        * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button)
           + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
    return button.fontMetrics().horizontalAdvance(NameFromLabel(button.text())) + margins;
}

/** The room a form layout would leave between a label and its field in this style. */
int LabelGap(const QWidget& parent)
{
    const QStyle* style = parent.style();
    int gap = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &parent);
    if (gap < 0) {
        gap = style->layoutSpacing(QSizePolicy::Label, QSizePolicy::LineEdit, Qt::Horizontal, nullptr, &parent);
    }
    return std::max(gap, 0);
}

}  // namespace

QSize ControlSet::Build(QWidget& parent, const DialogTemplate& tmpl)
{
    parent.setFont(DialogFont());
    const DialogUnits units(parent.font());

    // The template's right and bottom edges, in dialog units: what reaches them takes any extra room.
    // A list's template height counts its open list, which is no edge of the form.
    int rightEdge = 0;
    int bottomEdge = 0;
    for (const ControlTemplate& control : tmpl.controls) {
        rightEdge = std::max(rightEdge, control.box.x() + control.box.width());
        if (control.kind != ControlKind::ComboBox && !IsNote(control)) {
            bottomEdge = std::max(bottomEdge, control.box.y() + control.box.height());
        }
    }

    int leftEdge = std::numeric_limits<int>::max();
    for (const ControlTemplate& control : tmpl.controls) {
        leftEdge = std::min(leftEdge, units.ToPixels(control.box).x());
    }

    std::vector<ControlKind> kinds;
    std::vector<int> textWidths;
    std::vector<int> templateRights;  // each control's right edge in pixels, as the template has it
    QWidget* previousTab = nullptr;
    for (const ControlTemplate& control : tmpl.controls) {
        QRect pixels = units.ToPixels(control.box);
        QWidget* widget = MakeControl(parent, control, pixels.size());
        const bool note = IsNote(control);
        const int textWidth = control.kind == ControlKind::Label && !note ? widget->sizeHint().width() : 0;
        const bool reachesRight = control.box.x() + control.box.width() == rightEdge;
        templateRights.push_back(pixels.right());
        if (control.kind == ControlKind::Label && !note) {
            // Desktop fonts run wider than the one the templates were measured with, and
            // translations run longer than the texts they were measured for; a label never
            // loses the end of its text, nor, in a script with taller letters, their bottoms.
            pixels.setWidth(std::max(pixels.width(), textWidth));
            pixels.setHeight(std::max(pixels.height(), widget->sizeHint().height()));
        }
        if (const int needed =
                control.kind == ControlKind::PushButton ? ButtonTextRoom(*static_cast<QPushButton*>(widget)) : 0;
            needed > pixels.width()) {
            // A button at the right edge grows to the left, so it still ends where the fields
            // end, but no further than the form's left margin; what it needs beyond that, it
            // takes to the right, and the form widens with it.
            if (reachesRight) {
                pixels.setLeft(std::max(leftEdge, pixels.right() + 1 - needed));
            }
            pixels.setWidth(std::max(pixels.width(), needed));
        }
        if (control.kind == ControlKind::ComboBox) {
            // A list's template height counts the open list; closed, it is as tall as the font asks.
            pixels.setHeight(std::min(pixels.height(), widget->sizeHint().height()));
        }
        Placed placed{widget, pixels};
        placed.note = note;
        placed.widens = reachesRight && (IsField(control.kind) || note);
        placed.follows = reachesRight && !placed.widens;
        placed.deepens = control.kind == ControlKind::Edit && (control.style & style::kMultiline) != 0
            && control.box.y() + control.box.height() == bottomEdge;
        m_placed.push_back(placed);
        kinds.push_back(control.kind);
        textWidths.push_back(textWidth);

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

    // A label names the nearest field to its right whose height spans the label's middle.
    const int gap = LabelGap(parent);
    std::vector<std::pair<std::size_t, std::size_t>> buddies;
    int shift = 0;
    int column = std::numeric_limits<int>::max();
    for (std::size_t label = 0; label < m_placed.size(); ++label) {
        if (kinds[label] != ControlKind::Label || m_placed[label].note) {
            continue;
        }
        const QRect& box = m_placed[label].natural;
        std::optional<std::size_t> buddy;
        for (std::size_t field = 0; field < m_placed.size(); ++field) {
            const QRect& candidate = m_placed[field].natural;
            if (IsField(kinds[field]) && candidate.x() > box.x() && candidate.top() <= box.center().y()
                && box.center().y() <= candidate.bottom() && (!buddy || candidate.x() < m_placed[*buddy].natural.x())) {
                buddy = field;
            }
        }
        if (!buddy) {
            continue;
        }
        buddies.emplace_back(label, *buddy);
        const int fieldLeft = m_placed[*buddy].natural.x();
        shift = std::max(shift, box.x() + textWidths[label] + gap - fieldLeft);
        column = std::min(column, fieldLeft);
    }
    // A button in the label column (one that acts on the field beside it) widens the
    // column as a label does, so a longer translation never runs into the field.
    if (column != std::numeric_limits<int>::max()) {
        for (std::size_t i = 0; i < m_placed.size(); ++i) {
            const QRect& box = m_placed[i].natural;
            if (kinds[i] == ControlKind::PushButton && box.x() < column) {
                shift = std::max(shift, box.right() + 1 + gap - column);
            }
        }
    }
    // The label column widens to its longest text; everything right of it moves over as one.
    if (shift > 0) {
        for (std::size_t i = 0; i < m_placed.size(); ++i) {
            if (m_placed[i].natural.x() >= column) {
                m_placed[i].natural.translate(shift, 0);
                templateRights[i] += shift;
            } else if (m_placed[i].note) {
                // A note spans the form, which is wider by as much.
                m_placed[i].natural.setWidth(m_placed[i].natural.width() + shift);
                templateRights[i] += shift;
            }
        }
    }
    for (const auto& [label, field] : buddies) {
        QRect& box = m_placed[label].natural;
        box.setWidth(std::min(box.width(), m_placed[field].natural.x() - gap - box.x()));
        auto* text = static_cast<QLabel*>(m_placed[label].widget);
        QWidget* named = m_placed[field].widget;
        text->setBuddy(named);
        // Qt would read the label's text with its colon; a name is the word alone.
        if (named->accessibleName().isEmpty()) {
            named->setAccessibleName(NameFromLabel(text->text()));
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
    m_natural = units.ToPixels(tmpl.size) + QSize(shift, 0);
    // A text that still runs past the template's right edge (a label of the About box
    // in a longer language) widens the whole form by as much, keeping its margin.
    int formRight = std::numeric_limits<int>::min();
    int reach = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < m_placed.size(); ++i) {
        formRight = std::max(formRight, templateRights[i]);
        reach = std::max(reach, m_placed[i].natural.right());
    }
    if (!m_placed.empty() && reach > formRight) {
        m_natural.rwidth() += reach - formRight;
        for (Placed& placed : m_placed) {
            if (placed.note) {
                placed.natural.setWidth(placed.natural.width() + reach - formRight);
            }
        }
    }
    m_withoutNotes = m_natural;
    m_noteMargin = leftEdge == std::numeric_limits<int>::max() ? 0 : leftEdge;
    return Refit();
}

QSize ControlSet::Refit()
{
    m_natural = m_withoutNotes;
    for (Placed& placed : m_placed) {
        if (!placed.note) {
            continue;
        }
        auto* label = static_cast<QLabel*>(placed.widget);
        const bool shown = !label->text().isEmpty();
        label->setVisible(shown);
        if (shown) {
            // As many lines as the text takes at the natural width; a wider form only needs fewer.
            placed.natural.setHeight(std::max(label->heightForWidth(placed.natural.width()), 1));
            m_natural.setHeight(std::max(m_natural.height(), placed.natural.bottom() + 1 + m_noteMargin));
        }
    }
    Arrange(m_natural);
    return m_natural;
}

void ControlSet::Arrange(QSize area) const
{
    const int wider = std::max(0, area.width() - m_natural.width());
    const int taller = std::max(0, area.height() - m_natural.height());
    for (const Placed& placed : m_placed) {
        QRect box = placed.natural;
        if (placed.widens) {
            box.setWidth(box.width() + wider);
        }
        if (placed.follows) {
            box.translate(wider, 0);
        }
        if (placed.deepens) {
            box.setHeight(box.height() + taller);
        }
        if (placed.note) {
            box.translate(0, taller);
        }
        placed.widget->setGeometry(box);
    }
}

QWidget* ControlSet::Item(int id) const
{
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second;
}

}  // namespace platform
