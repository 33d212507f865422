#pragma once

#include "platform/resources.h"

#include <QSize>
#include <QWidget>

#include <map>

namespace platform {

/** Controls built from a template as children of one widget, found by id. */
class ControlSet {
public:
    /** Builds `tmpl`'s controls inside `parent` and returns the pixel size of the whole template. */
    QSize Build(QWidget& parent, const DialogTemplate& tmpl);
    [[nodiscard]] QWidget* Item(int id) const;

private:
    std::map<int, QWidget*> m_items;
};

} // namespace platform
