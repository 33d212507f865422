#pragma once

// The answer, computed as the window computes it and handed to ssh.

#include "core/otp.h"
#include "core/wipe.h"
#include "platform/secret_text.h"

#include <QString>

#include <string>

namespace askpass {

/** The window's "SHA-1 as RFC 2289" setting, read from its profile; off when it cannot be read. */
[[nodiscard]] bool ReadSha1RfcOrder();

/** The window's "Remember seeds" setting, read the same way; on when it is not set or cannot be read. */
[[nodiscard]] bool ReadRememberSeeds();

/**
 * CalculateOtp with the window's fold setting. `passPhrase` comes back wiped on
 * every outcome. On Ok, `line` holds the six words with single spaces between
 * them and a newline, as a login prompt takes them.
 */
OtpOutcome ComputeAnswer(std::int32_t method, const QString& challenge, std::u16string& passPhrase,
                         IChainObserver* observer, ByteString& line);

/** All of `bytes` to `fd`, through interrupted and short writes; false when any of it did not go. */
bool WriteAll(int fd, const ByteString& bytes) noexcept;

using platform::WipeIfSole;

/** The UTF-8 bytes of `text`, in wiping storage; the QString is not touched. */
ByteString SecretUtf8(const QString& text);

}  // namespace askpass
