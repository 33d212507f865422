#include "app/qr_code_view.h"

#include <qrencode.h>

#include <QPainter>

#include <algorithm>
#include <memory>

namespace {

// Small codes are drawn larger, so every page is about as easy to aim at.
constexpr int kTargetPixels = 300;

struct QrCodeFree {
    void operator()(QRcode* code) const noexcept { QRcode_free(code); }
};

}  // namespace

CQrCodeView::CQrCodeView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

bool CQrCodeView::SetText(const std::string& text)
{
    m_code = QImage();
    if (!text.empty()) {
        // Case-sensitive, so that libqrencode picks the alphanumeric mode for the
        // transfer's upper-case letters and fits more into one code.
        const std::unique_ptr<QRcode, QrCodeFree> code(
            QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
        if (code != nullptr) {
            const int side = code->width + 2 * kQuietZone;
            m_code = QImage(side, side, QImage::Format_RGB32);
            m_code.fill(Qt::white);
            // Bit 0 of each byte is the module's colour, 1 for dark.
            for (int y = 0; y < code->width; ++y) {
                for (int x = 0; x < code->width; ++x) {
                    if ((code->data[y * code->width + x] & 1) != 0) {
                        m_code.setPixel(x + kQuietZone, y + kQuietZone, qRgb(0, 0, 0));
                    }
                }
            }
        }
    }
    updateGeometry();
    update();
    return !m_code.isNull();
}

int CQrCodeView::ModulePixels() const
{
    return Side() == 0 ? kMinModulePixels : std::max(kMinModulePixels, kTargetPixels / Side());
}

QSize CQrCodeView::sizeHint() const
{
    const int pixels = Side() * ModulePixels();
    return {pixels, pixels};
}

void CQrCodeView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Black on white whatever the theme: a reader looks for dark modules on a light ground.
    painter.fillRect(rect(), Qt::white);
    if (m_code.isNull()) {
        return;
    }
    const int pixels = Side() * ModulePixels();
    // Whole pixels for every module; no smoothing, which would grey the edges.
    const QRect target((width() - pixels) / 2, (height() - pixels) / 2, pixels, pixels);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, m_code);
}
