#include "platform/dialog_units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace platform {

namespace {

constexpr int kAverageSampleLength = 52;

}  // namespace

QFont DialogFont()
{
    // Templates were laid out for a small bitmap system font that Linux does not
    // have; the desktop's own font keeps the form readable and in proportion,
    // since every size goes through that font's dialog units.
    return QApplication::font();
}

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int sample =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseWidth = std::max(1, (sample / (kAverageSampleLength / 2) + 1) / 2);
    m_baseHeight = std::max(1, metrics.height());
}

QRect DialogUnits::ToPixels(const QRect& box) const
{
    // Each edge maps on its own, so controls that end on the same line in the
    // template also end on the same pixel, whatever the rounding.
    const int left = box.x() * m_baseWidth / 4;
    const int top = box.y() * m_baseHeight / 8;
    const int right = (box.x() + box.width()) * m_baseWidth / 4;
    const int bottom = (box.y() + box.height()) * m_baseHeight / 8;
    return {left, top, right - left, bottom - top};
}

QSize DialogUnits::ToPixels(QSize size) const
{
    return {size.width() * m_baseWidth / 4, size.height() * m_baseHeight / 8};
}

}  // namespace platform
