/*
 * Computes the one-time-password answer line the way the window does and hands it to ssh, reading
 * the window's own settings file for the fold order and the remember-seeds switch. ComputeAnswer
 * copies the caller's pass phrase into a request that is wiped when it goes out of scope, wipes
 * the caller's copy, runs CalculateOtp, and on Ok appends the words and a newline to `line`.
 * SecretUtf8 encodes typed text into wiping storage by hand, and WriteAll forwards bytes to the
 * terminal writer.
 */
#include "askpass/answer.h"

#include "terminal/write_all.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <unistd.h>

#include <cerrno>

namespace askpass {

namespace {

/** One of the window's settings, by the window's name: the helper keeps no settings of its own. */
bool ReadWindowSetting(const QString& key, bool fallback)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Quillet/quillet.conf");
    const QFileInfo info(path);
    // A pipe or a device in its place would block or feed the read.
    if (!info.isFile()) {
        return fallback;
    }
    const QSettings settings(path, QSettings::IniFormat);
    bool ok = false;
    // A missing key or a value that is not an integer leaves ok false and gives the fallback; any
    // nonzero integer counts as on.
    const qlonglong value = settings.value(key).toLongLong(&ok);
    return ok ? value != 0 : fallback;
}

}  // namespace

bool ReadSha1RfcOrder()
{
    return ReadWindowSetting(QStringLiteral("Settings/Sha1RfcOrder"), false);
}

bool ReadRememberSeeds()
{
    return ReadWindowSetting(QStringLiteral("Settings/RememberSeeds"), true);
}

OtpOutcome ComputeAnswer(std::int32_t method, const QString& challenge, std::u16string& passPhrase,
                         IChainObserver* observer, ByteString& line)
{
    OtpRequest request{method, challenge.toStdU16String(), {}};
    // The wipe guard is set up before the copy, so the copy is wiped on every return, including
    // the early one on a failed outcome.
    const ScopedWipe wipeRequest(request.passPhrase);
    // With the capacity reserved, the assignment fits without reallocating.
    request.passPhrase.reserve(passPhrase.size());
    request.passPhrase = passPhrase;
    // The caller's copy is wiped before the calculation, so it comes back wiped whatever the
    // outcome.
    WipeSpaces(passPhrase);
    const OtpResult result =
        CalculateOtp(request, observer, ReadSha1RfcOrder() ? OtpFoldOrder::RfcSha1 : OtpFoldOrder::DigestBytes);
    if (result.outcome != OtpOutcome::Ok) {
        return result.outcome;
    }
    // The core ends each word with a space; a login prompt wants them between the words only.
    std::u16string_view words = result.response;
    // For example "AB CD EF " becomes "AB CD EF"; the words between keep their single spaces.
    while (!words.empty() && words.back() == u' ') {
        words.remove_suffix(1);
    }
    // The answer is appended after anything already in `line`; the extra byte is for the newline.
    line.reserve(line.size() + words.size() + 1);
    for (const char16_t c : words) {
        line.push_back(static_cast<std::uint8_t>(c));  // the words and the hex form are ASCII
    }
    line.push_back('\n');
    return OtpOutcome::Ok;
}

bool WriteAll(int fd, const ByteString& bytes) noexcept
{
    return ::WriteAll(fd, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

ByteString SecretUtf8(const QString& text)
{
    ByteString bytes;
    // Three bytes per UTF-16 unit always suffice: a pair of units needs four bytes, and a lone
    // unit needs at most three.
    bytes.reserve(static_cast<std::size_t>(text.size()) * 3);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (text[i].isSurrogate()) {
            // A lone surrogate, high without its low or low alone, is written as U+FFFD.
            c = 0xFFFD;
        }
        if (c < 0x80) {
            bytes.push_back(static_cast<std::uint8_t>(c));
        } else if (c < 0x800) {
            // For example U+00E9 gives 0xC0|(0xE9>>6) = 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
            bytes.push_back(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            bytes.push_back(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<std::uint8_t>(0xF0 | (c >> 18)));
            bytes.push_back(static_cast<std::uint8_t>(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

}  // namespace askpass
