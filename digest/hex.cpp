#include "digest/digest.h"

#include <cstring>

namespace digest_detail {

void WriteHex(const std::uint8_t* bytes, std::int32_t n, char* out) noexcept
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::memset(out, 0, static_cast<std::size_t>(2 * n + 1));
    for (std::int32_t i = 0; i < n; ++i) {
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 0x0f];
    }
}

}  // namespace digest_detail
