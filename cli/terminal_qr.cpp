#include "cli/terminal_qr.h"

#include <qrencode.h>

#include <array>
#include <memory>

namespace {

struct QrFree {
    void operator()(QRcode* code) const noexcept { QRcode_free(code); }
};
using QrCode = std::unique_ptr<QRcode, QrFree>;

QrCode Encode(std::string_view text)
{
    const std::string terminated(text);
    // Case-sensitive, so that libqrencode picks the alphanumeric mode for the
    // upper-case runs and the numeric one for the digits: the smallest code.
    return QrCode(QRcode_encodeString(terminated.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
}

// The alphanumeric characters a code of each version holds at level M (ISO/IEC
// 18004, table 7), versions 1 to 20.
// clang-format off
constexpr std::array<std::size_t, 20> kAlphanumericAtM{
    20, 38, 61, 90, 122, 154, 178, 221, 262, 311, 366, 419, 483, 528, 600, 656, 734, 816, 909, 970};
// clang-format on

// The terminal's own colours are unknown: a code drawn in them comes out
// inverted on either a dark or a light theme, and many phone readers do not
// read an inverted code. So the colours are set: black modules (the glyphs, in
// the foreground) on white (the cell's background), quiet zone included, which
// reads the same on both. ECMA-48's plain black and white, which every
// terminal has; a theme's "white" may be light grey, which readers take as well.
constexpr std::string_view kDarkOnLight = "\x1b[30;47m";
constexpr std::string_view kPlain = "\x1b[0m";

}  // namespace

std::optional<std::size_t> QrColumns(std::string_view text)
{
    const QrCode code = Encode(text);
    if (!code) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(code->width) + 2 * kQrQuietZone;
}

std::optional<std::string> DrawQrCode(std::string_view text)
{
    const QrCode code = Encode(text);
    if (!code) {
        return std::nullopt;
    }
    const auto width = static_cast<std::ptrdiff_t>(code->width);
    const auto quiet = static_cast<std::ptrdiff_t>(kQrQuietZone);
    const auto dark = [&](std::ptrdiff_t x, std::ptrdiff_t y) {
        return x >= 0 && y >= 0 && x < width && y < width
            && (code->data[static_cast<std::size_t>(y * width + x)] & 1) != 0;
    };
    std::string drawing;
    for (std::ptrdiff_t y = -quiet; y < width + quiet; y += 2) {
        drawing += kDarkOnLight;
        for (std::ptrdiff_t x = -quiet; x < width + quiet; ++x) {
            const bool top = dark(x, y);
            const bool bottom = dark(x, y + 1);
            drawing += top && bottom ? "\u2588" : top ? "\u2580" : bottom ? "\u2584" : " ";
        }
        // Plain again before the line ends: a terminal that scrolls fills the
        // new line with the colours in force.
        drawing += kPlain;
        drawing += '\n';
    }
    return drawing;
}

std::size_t QrAlphanumericCapacity(std::size_t columns) noexcept
{
    std::size_t capacity = 0;
    for (std::size_t version = 1; version <= kAlphanumericAtM.size(); ++version) {
        if (17 + 4 * version + 2 * kQrQuietZone > columns) {
            break;
        }
        capacity = kAlphanumericAtM[version - 1];
    }
    return capacity;
}
