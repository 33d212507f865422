#pragma once

// quillet-cli's command line: the options, declared once, and the request they make.

#include "core/generator.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

enum class CliOptionId {
    Method,
    Hex,
    Extended,
    Number,
    Quiet,
    Sha1RfcOrder,
    Force,
    NoBook,
    Init,
    NewMethod,
    NewCount,
    NewSeed,
    Help,
    Version
};

/** One option as it is written; the parser, --help and the bash completion take their words from these. */
struct CliOption {
    CliOptionId id;
    char shortName;             // '\0' when it has none
    std::string_view longName;  // without the "--"
    std::string_view value;     // the value's name in --help; empty when it takes none
    std::string_view help;      // its lines after the first are indented to the column of the first
};

/** Every option, in the order of --help. */
[[nodiscard]] std::span<const CliOption> CliOptions() noexcept;

/** The text of --help. */
[[nodiscard]] std::string CliUsage();

inline constexpr std::uint32_t kNewCountDefault = 499;
inline constexpr std::string_view kOtpMethodPrefix = "otp-";

/** What the command line asks for. */
struct Invocation {
    std::int32_t method = kOtpMd5Method;
    std::uint32_t count = 0;
    std::string_view seed;
    std::optional<std::uint32_t> responses;  // set by -n
    bool hex = false;
    bool extended = false;
    bool sha1RfcOrder = false;
    bool quiet = false;
    bool force = false;   // answer past the seed book's questions
    bool noBook = false;  // neither read nor write the seed book
    // --init: the new parameters; the seed, when not given, is drawn later.
    bool init = false;
    std::int32_t newMethod = -1;  // the challenge's, once parsed
    std::uint32_t newCount = kNewCountDefault;
    std::optional<std::string_view> newSeed;
};

enum class CliAction { Calculate, Help, Version, Reject };

/** Reads `args` into `invocation`; on Reject its one line is on `err` already. */
[[nodiscard]] CliAction ParseArguments(std::span<const std::string_view> args, Invocation& invocation,
                                       std::ostream& err);

/** An argument's UTF-8 as UTF-16, each byte that starts no valid sequence as its own character. */
[[nodiscard]] std::u16string WidenArgument(std::string_view text);

/** SEED as the calculation takes it: widened, and trimmed by the core's white-space rule. */
[[nodiscard]] std::u16string CalculatedSeed(std::string_view seed);

/** The challenge text the core takes, "<count> <seed>". */
[[nodiscard]] std::u16string ChallengeText(std::uint32_t count, std::string_view seed);
