#pragma once

// One line of text as a QR code on the screen, for a phone's camera to read.

#include <QImage>
#include <QSize>
#include <QWidget>

#include <string>

class CQrCodeView : public QWidget {
public:
    /** The fewest screen pixels a module gets: fewer, and a camera held at arm's length misses them. */
    static constexpr int kMinModulePixels = 4;
    /** The white border around the code, in modules, as ISO/IEC 18004 asks. */
    static constexpr int kQuietZone = 4;

    explicit CQrCodeView(QWidget* parent = nullptr);

    /**
     * Shows `text` as a QR code at error-correction level M; false, and nothing
     * shown, when it does not fit one (or is empty).
     */
    bool SetText(const std::string& text);
    /** The code's side in modules, quiet zone included; 0 when nothing is shown. */
    [[nodiscard]] int Side() const { return m_code.width(); }
    /** The screen pixels of one module. */
    [[nodiscard]] int ModulePixels() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_code;  // one pixel a module, quiet zone included
};
