#pragma once

// QR codes on a terminal: libqrencode makes the code, and each text row of the
// drawing holds two rows of modules in Unicode half blocks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/** The quiet zone around a code, in modules, as the QR standard asks. */
inline constexpr std::size_t kQrQuietZone = 4;

/** A code's modules across, quiet zone included, which are its columns on the terminal; nothing when it cannot be made. */
[[nodiscard]] std::optional<std::size_t> QrColumns(std::string_view text);

/**
 * `text` as a QR code at error-correction level M (alphanumeric where it can,
 * as a transfer line always can), drawn in rows that each end in a newline;
 * nothing when it cannot be made (too long for any version).
 */
[[nodiscard]] std::optional<std::string> DrawQrCode(std::string_view text);

/**
 * The longest text of QR's alphanumeric characters that fits a code of at most
 * `columns` columns, quiet zone included; 0 when not even the smallest fits.
 */
[[nodiscard]] std::size_t QrAlphanumericCapacity(std::size_t columns) noexcept;
