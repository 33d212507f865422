#include "platform/data_exchange.h"

#include "platform/control_set.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace platform {

void DataExchange::Text(int id, QString& value)
{
    QWidget* item = m_controls.Item(id);
    if (auto* line = qobject_cast<QLineEdit*>(item)) {
        if (m_saveAndValidate) {
            value = line->text();
        } else {
            line->setText(value);
        }
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(item)) {
        if (m_saveAndValidate) {
            value = text->toPlainText();
        } else {
            text->setPlainText(value);
        }
    } else if (auto* label = qobject_cast<QLabel*>(item)) {
        if (m_saveAndValidate) {
            value = label->text();
        } else {
            label->setText(value);
        }
    }
}

void DataExchange::ListIndex(int id, int& index)
{
    auto* combo = qobject_cast<QComboBox*>(m_controls.Item(id));
    if (combo == nullptr) {
        return;
    }
    if (m_saveAndValidate) {
        index = combo->currentIndex();
    } else {
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}

}  // namespace platform
