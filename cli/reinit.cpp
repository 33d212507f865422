#include "cli/reinit.h"

#include "core/wipe.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>

namespace {

/** A value below `n`, each one equally likely. */
bool Below(IRandomBytes& random, unsigned n, unsigned& value) noexcept
{
    // Bytes at or above the last whole multiple of n would favour the small values.
    const unsigned limit = 256 - 256 % n;
    std::uint8_t byte = 0;
    do {
        if (!random.Next(byte)) {
            return false;
        }
    } while (byte >= limit);
    value = byte % n;
    return true;
}

/** Equal once A-Z are lower-cased, as the generators lower-case a seed. */
bool SameSeed(std::u16string_view a, std::string_view b) noexcept
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char y) {
               return lower(x) == lower(static_cast<char16_t>(static_cast<unsigned char>(y)));
           });
}

}  // namespace

SystemRandomBytes::~SystemRandomBytes()
{
    WipeBytes(m_block.data(), m_block.size());
}

bool SystemRandomBytes::Next(std::uint8_t& byte) noexcept
{
    if (m_next == m_block.size()) {
        std::size_t filled = 0;
        while (filled < m_block.size()) {
            const ssize_t got = getrandom(m_block.data() + filled, m_block.size() - filled, 0);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;
            }
            filled += static_cast<std::size_t>(got);
        }
        m_next = 0;
    }
    byte = m_block[m_next++];
    return true;
}

std::optional<std::string> FreshSeed(std::u16string_view current, IRandomBytes& random)
{
    for (;;) {
        std::string seed;
        unsigned value = 0;
        for (int i = 0; i < 2; ++i) {
            if (!Below(random, 26, value)) {
                return std::nullopt;
            }
            seed.push_back(static_cast<char>('a' + value));
        }
        if (!Below(random, 2, value)) {
            return std::nullopt;
        }
        for (unsigned digits = 4 + value; digits > 0; --digits) {
            if (!Below(random, 10, value)) {
                return std::nullopt;
            }
            seed.push_back(static_cast<char>('0' + value));
        }
        if (!SameSeed(current, seed)) {
            return seed;
        }
    }
}
