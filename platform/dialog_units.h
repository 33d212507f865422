#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace platform {

/**
 * Dialog units of a font: a quarter of the average character width across,
 * an eighth of the character height down.
 */
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    [[nodiscard]] QRect ToPixels(const QRect& box) const;
    [[nodiscard]] QSize ToPixels(QSize size) const;

private:
    int m_baseWidth;
    int m_baseHeight;
};

/** The font forms and dialogs are laid out with. */
[[nodiscard]] QFont DialogFont();

}  // namespace platform
