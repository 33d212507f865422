#pragma once

// quillet-cli --init: RFC 2243's re-initialisation.

#include "cli/cli.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

struct Invocation;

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

/**
 * RFC 2243's re-initialisation: the answer to the challenge and, for the new
 * parameters, the one-time password at the new count, which the server keeps as
 * the last one used. Reads both pass phrases from `inFd`, the new one twice on a
 * terminal; as RunCli otherwise.
 */
[[nodiscard]] CliStatus RunInit(const Invocation& invocation, int inFd, std::ostream& out, std::ostream& err,
                                int errFd);
