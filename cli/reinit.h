#pragma once

// quillet-cli --init: RFC 2243's re-initialisation.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/** Where a fresh seed's randomness comes from: the system's, or a script in tests. */
class IRandomBytes {
public:
    virtual ~IRandomBytes() = default;
    /** False when the source can give no more. */
    virtual bool Next(std::uint8_t& byte) noexcept = 0;
};

/** The system's random source, drawn a block at a time; the unused rest is wiped. */
class SystemRandomBytes final : public IRandomBytes {
public:
    SystemRandomBytes() = default;
    SystemRandomBytes(const SystemRandomBytes&) = delete;
    SystemRandomBytes& operator=(const SystemRandomBytes&) = delete;
    ~SystemRandomBytes() override;

    bool Next(std::uint8_t& byte) noexcept override;

private:
    std::array<std::uint8_t, 64> m_block{};
    std::size_t m_next = 64;
};

/**
 * A fresh seed in the servers' own pattern, two lower-case letters and four or five
 * digits, other than `current` in any case; nothing when `random` runs dry.
 */
[[nodiscard]] std::optional<std::string> FreshSeed(std::u16string_view current, IRandomBytes& random);
