#include "cli/cli.h"

#include "cli/passphrase.h"
#include "cli/progress.h"
#include "cli/reinit.h"
#include "core/challenge.h"
#include "core/dictionary.h"
#include "core/otp.h"

#include <quillet/version.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kProgram = "quillet-cli";
constexpr std::int32_t kDefaultMethod = 1;  // otp-md5
constexpr std::uint32_t kCountMax = 2147483647;
constexpr std::size_t kSeedMaxLength = 16;
constexpr std::size_t kPassPhraseMinLength = 10;
constexpr std::string_view kExtendedMarker = "ext";
constexpr std::string_view kMethodPrefix = "otp-";
constexpr std::uint32_t kNewCountDefault = 499;
// Servers keep the count in four digits; a longer one is cut without a word.
constexpr std::uint32_t kNewCountMax = 9999;

constexpr std::string_view kUsage =
    "Usage: quillet-cli [options] [METHOD] COUNT SEED [ext]\n"
    "Computes the one-time password for the challenge METHOD COUNT SEED. The pass\n"
    "phrase is read from the terminal with echo off, or, when standard input is not\n"
    "a terminal, as the first line of standard input. With --init, the new pass\n"
    "phrase follows: asked twice on the terminal, or the second line of the input;\n"
    "empty, it keeps the current one.\n"
    "\n"
    "  METHOD                otp-md4, otp-md5 (the default), otp-sha1 or otp-rmd160;\n"
    "                        s/key, as older servers print it, is otp-md4\n"
    "  COUNT                 the sequence count, 0 to 2147483647\n"
    "  SEED                  the seed, as the server shows it\n"
    "  ext                   accepted and ignored, so a challenge can be pasted whole\n"
    "\n"
    "  -m, --method NAME     the same as METHOD\n"
    "  -x, --hex             print the 64-bit value as hex instead of six words\n"
    "  -e, --extended        print the RFC 2243 form, \"word:...\" or \"hex:...\"\n"
    "  -n, --number N        print N responses, COUNT downwards, as \"COUNT: RESPONSE\"\n"
    "  -q, --quiet           show no progress line during long work on a terminal\n"
    "      --sha1-rfc-order  with otp-sha1, fold as RFC 2289's SHA-1 test vectors do\n"
    "      --init            print RFC 2243's re-initialisation, \"init-word:...\" or\n"
    "                        \"init-hex:...\": the answer, the new parameters and\n"
    "                        the one-time password at the new count\n"
    "      --new-method NAME with --init: the new method (default: METHOD)\n"
    "      --new-count N     with --init: the new count, 1 to 9999 (default: 499)\n"
    "      --new-seed SEED   with --init: the new seed, 1 to 16 letters and digits\n"
    "                        (default: a fresh random one)\n"
    "  -h, --help            print this help and exit\n"
    "      --version         print the version and exit\n"
    "\n"
    "Exit status: 0 on success, 2 on bad input, 1 on any other failure.\n"
    "An interrupt (Ctrl-C) ends it as the signal does, status 130 in the shell.\n";

struct Invocation {
    std::int32_t method = kDefaultMethod;
    std::uint32_t count = 0;
    std::string_view seed;
    std::optional<std::uint32_t> responses;  // set by -n
    bool hex = false;
    bool extended = false;
    bool sha1RfcOrder = false;
    bool quiet = false;
    // --init: the new parameters; the seed, when not given, is drawn later.
    bool init = false;
    std::int32_t newMethod = -1;  // -1: the challenge's
    std::uint32_t newCount = kNewCountDefault;
    std::optional<std::string_view> newSeed;
};

enum class Action { Calculate, Help, Version, Reject };

bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

bool IsAsciiAlnum(char c) noexcept
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::u16string Widen(std::string_view text)
{
    const ByteString bytes(text.begin(), text.end());
    std::u16string wide;
    DecodeUtf8(bytes, wide);
    return wide;
}

/**
 * The text with its control bytes written as escapes (\n, \t, \r, \xHH), so that
 * an argument repeated in an error keeps the error on one line and cannot send
 * the terminal escape sequences.
 */
std::string Printable(std::string_view text)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown.push_back(c);
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\r') {
            shown += "\\r";
        } else {
            shown += "\\x";
            shown.push_back(kDigits[byte >> 4]);
            shown.push_back(kDigits[byte & 0x0F]);
        }
    }
    return shown;
}

/** Plain ASCII digits from 0 to `max`: no sign, no white space, no other base. */
std::optional<std::uint32_t> ParseDecimal(std::string_view text, std::uint32_t max) noexcept
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > max) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

std::int32_t FindMethod(std::string_view name) noexcept
{
    for (std::size_t i = 0; i < std::size(kOtpMethodNames); ++i) {
        if (name == kOtpMethodNames[i]) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

/**
 * Whether the first operand names the method. A server line starts with one
 * ("otp-md5 499 ke1234"); a bare "COUNT SEED [ext]" starts with a number.
 */
bool IsMethodOperand(std::string_view first, std::size_t operands)
{
    if (first.starts_with(kMethodPrefix) || FindOtpServerMethod(Widen(first)) >= 0) {
        return true;
    }
    if (operands < 3) {
        return false;
    }
    return first.empty() || !(IsDigit(first[0]) || first[0] == '+' || first[0] == '-');
}

bool IsSeedAsRfcWants(std::string_view seed) noexcept
{
    return !seed.empty() && seed.size() <= kSeedMaxLength && std::all_of(seed.begin(), seed.end(), IsAsciiAlnum);
}

/** The seed as the calculation takes it: trimmed by its white-space rule. */
std::u16string TrimmedSeed(std::string_view seed)
{
    std::u16string wide = Widen(seed);
    const auto first = std::find_if_not(wide.begin(), wide.end(), IsOtpWhiteSpace);
    const auto last = std::find_if_not(wide.rbegin(), wide.rend(), IsOtpWhiteSpace).base();
    return first < last ? std::u16string(first, last) : std::u16string();
}

/** Equal once A-Z are lower-cased, as the generators lower-case a seed. */
bool SameSeed(std::u16string_view a, std::string_view b) noexcept
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char16_t x, char y) {
               return lower(x) == lower(static_cast<char16_t>(static_cast<unsigned char>(y)));
           });
}

class Parser {
public:
    Parser(std::span<const std::string_view> args, std::ostream& err) : m_args(args), m_err(err) {}

    Action Parse(Invocation& invocation)
    {
        std::vector<std::string_view> operands;
        std::optional<std::int32_t> optionMethod;
        std::string_view optionMethodName;
        bool optionsEnded = false;
        std::string extendedGiven;  // the options as written, for the errors about --init
        std::string numberGiven;
        std::string newGiven;

        for (m_next = 0; m_next < m_args.size();) {
            const std::string_view arg = m_args[m_next++];
            // A lone "-" and negative numbers are operands, so that "-1" is told it is no COUNT.
            if (optionsEnded || arg.size() < 2 || arg[0] != '-' || IsDigit(arg[1])) {
                operands.push_back(arg);
                continue;
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }

            std::vector<std::pair<std::string, std::string_view>> given;  // option as written, value
            if (arg.starts_with("--")) {
                const std::size_t equals = arg.find('=');
                const std::string name(arg.substr(0, equals));
                if (name == "--help" || name == "--version" || name == "--hex" || name == "--extended"
                    || name == "--quiet" || name == "--sha1-rfc-order" || name == "--init") {
                    if (equals != std::string_view::npos) {
                        return Reject("option '" + name + "' takes no value");
                    }
                    given.emplace_back(name, std::string_view());
                } else if (name == "--method" || name == "--number" || name == "--new-method" || name == "--new-count"
                           || name == "--new-seed") {
                    std::string_view value;
                    if (equals != std::string_view::npos) {
                        value = arg.substr(equals + 1);
                    } else if (!TakeValue(value)) {
                        return Reject("option '" + name + "' needs a value");
                    }
                    given.emplace_back(name, value);
                } else {
                    return Reject("unknown option '" + name + "'");
                }
            } else {
                for (std::size_t i = 1; i < arg.size(); ++i) {
                    const std::string name{'-', arg[i]};
                    if (arg[i] == 'm' || arg[i] == 'n') {
                        std::string_view value = arg.substr(i + 1);
                        if (value.empty() && !TakeValue(value)) {
                            return Reject("option '" + name + "' needs a value");
                        }
                        given.emplace_back(name, value);
                        break;
                    }
                    if (arg[i] != 'h' && arg[i] != 'x' && arg[i] != 'e' && arg[i] != 'q') {
                        return Reject("unknown option '" + name + "'");
                    }
                    given.emplace_back(name, std::string_view());
                }
            }

            for (const auto& [name, value] : given) {
                if (name == "-h" || name == "--help") {
                    return Action::Help;
                }
                if (name == "--version") {
                    return Action::Version;
                }
                if (name == "-x" || name == "--hex") {
                    invocation.hex = true;
                } else if (name == "-e" || name == "--extended") {
                    invocation.extended = true;
                    extendedGiven = name;
                } else if (name == "-q" || name == "--quiet") {
                    invocation.quiet = true;
                } else if (name == "--sha1-rfc-order") {
                    invocation.sha1RfcOrder = true;
                } else if (name == "--init") {
                    invocation.init = true;
                } else if (name == "--new-method") {
                    invocation.newMethod = FindMethod(value);
                    if (invocation.newMethod < 0) {
                        return RejectMethod(value);
                    }
                    newGiven = name;
                } else if (name == "--new-count") {
                    const std::optional<std::uint32_t> newCount = ParseDecimal(value, kNewCountMax);
                    if (!newCount || *newCount < 1) {
                        return Reject("the new count must be a decimal integer from 1 to 9999, not '"
                                      + std::string(value) + "'");
                    }
                    invocation.newCount = *newCount;
                    newGiven = name;
                } else if (name == "--new-seed") {
                    // Servers cut a longer seed, or one of other characters, without a word.
                    if (!IsSeedAsRfcWants(value)) {
                        return Reject("the new seed must be 1 to 16 letters and digits, not '" + std::string(value)
                                      + "'");
                    }
                    invocation.newSeed = value;
                    newGiven = name;
                } else if (name == "-m" || name == "--method") {
                    optionMethod = FindMethod(value);
                    if (*optionMethod < 0) {
                        return RejectMethod(value);
                    }
                    optionMethodName = value;
                } else {
                    numberGiven = name;
                    invocation.responses = ParseDecimal(value, kCountMax);
                    if (!invocation.responses || *invocation.responses < 1) {
                        return Reject("N must be a decimal integer from 1 to 2147483647, not '" + std::string(value)
                                      + "'");
                    }
                }
            }
        }

        if (invocation.init && !extendedGiven.empty()) {
            return Reject("option '" + extendedGiven + "' cannot be used with --init");
        }
        if (invocation.init && !numberGiven.empty()) {
            return Reject("option '" + numberGiven + "' cannot be used with --init");
        }
        if (!invocation.init && !newGiven.empty()) {
            return Reject("option '" + newGiven + "' needs --init");
        }

        std::size_t at = 0;
        if (!operands.empty() && IsMethodOperand(operands[0], operands.size())) {
            const std::int32_t method = FindOtpServerMethod(Widen(operands[0]));
            if (method < 0) {
                return RejectMethod(operands[0]);
            }
            if (optionMethod && *optionMethod != method) {
                return Reject("two methods given: '" + std::string(optionMethodName) + "' and '"
                              + std::string(operands[0]) + "'");
            }
            optionMethod = method;
            ++at;
        }
        invocation.method = optionMethod.value_or(kDefaultMethod);

        if (at == operands.size()) {
            return Reject("COUNT is missing");
        }
        const std::optional<std::uint32_t> count = ParseDecimal(operands[at], kCountMax);
        if (!count) {
            return Reject("COUNT must be a decimal integer from 0 to 2147483647, not '" + std::string(operands[at])
                          + "'");
        }
        invocation.count = *count;
        if (++at == operands.size()) {
            return Reject("SEED is missing");
        }
        invocation.seed = operands[at++];
        // The calculation trims the seed by its own white-space rule, so white space
        // alone of any kind would be an empty seed too.
        const std::u16string wideSeed = Widen(invocation.seed);
        if (std::all_of(wideSeed.begin(), wideSeed.end(), IsOtpWhiteSpace)) {
            return Reject(invocation.seed.empty() ? "SEED is empty" : "SEED is empty once its white space is trimmed");
        }
        if (at < operands.size() && operands[at] == kExtendedMarker) {
            ++at;
        }
        if (at < operands.size()) {
            return Reject("unexpected argument '" + std::string(operands[at]) + "'");
        }
        if (invocation.init) {
            return CheckInit(invocation);
        }
        return Action::Calculate;
    }

private:
    /** What servers take silently and then lock the user out with. */
    Action CheckInit(Invocation& invocation)
    {
        if (invocation.newMethod < 0) {
            invocation.newMethod = invocation.method;
        }
        for (const std::int32_t method : {invocation.method, invocation.newMethod}) {
            if (method == kOtpRmd160Method) {
                return Reject("otp-rmd160 cannot be re-initialised: RFC 2243 has no name for it");
            }
        }
        if (invocation.newSeed && SameSeed(TrimmedSeed(invocation.seed), *invocation.newSeed)) {
            // Servers refuse a seed they have had, but only once the count is used up.
            return Reject("the new seed must differ from the current seed (case does not count)");
        }
        return Action::Calculate;
    }

    bool TakeValue(std::string_view& value)
    {
        if (m_next == m_args.size()) {
            return false;
        }
        value = m_args[m_next++];
        return true;
    }

    /** `message` may repeat arguments as typed; only its control bytes are escaped. */
    Action Reject(const std::string& message)
    {
        m_err << kProgram << ": " << Printable(message) << '\n';
        return Action::Reject;
    }

    Action RejectMethod(std::string_view name)
    {
        return Reject("unknown method '" + std::string(name) + "'; use otp-md4, otp-md5, otp-sha1 or otp-rmd160");
    }

    std::span<const std::string_view> m_args;
    std::ostream& m_err;
    std::size_t m_next = 0;
};

/**
 * quillet-cli's standard output: lines are put together in one block and written
 * when it fills, never as a string of their own.
 */
class BlockWriter {
public:
    static constexpr std::size_t kBlock = std::size_t(1) << 16;
    // "2147483647: word:" and six words of up to four letters fit many times over.
    static constexpr std::size_t kLineRoom = 128;

    explicit BlockWriter(std::ostream& out) : m_out(out), m_block(kBlock) {}

    /** Makes room for one more line; false once the stream has failed. */
    bool Reserve()
    {
        if (m_used + kLineRoom > m_block.size()) {
            return Flush();
        }
        return true;
    }

    void Put(char c) noexcept { m_block[m_used++] = c; }

    void Put(std::string_view text) noexcept
    {
        std::copy(text.begin(), text.end(), m_block.begin() + static_cast<std::ptrdiff_t>(m_used));
        m_used += text.size();
    }

    void PutDecimal(std::int64_t value) noexcept
    {
        if (value < 0) {
            Put('-');
        }
        std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        char digits[20];
        std::size_t n = 0;
        do {
            digits[n++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        while (n > 0) {
            Put(digits[--n]);
        }
    }

    /** "50FE 1962 C496 5880" */
    void PutHex(std::uint64_t value) noexcept
    {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        for (int shift = 60; shift >= 0; shift -= 4) {
            Put(kDigits[(value >> shift) & 0xF]);
            if (shift % 16 == 0 && shift != 0) {
                Put(' ');
            }
        }
    }

    /** The six words, separated by single spaces. */
    void PutWords(std::uint64_t value) noexcept
    {
        const std::array<std::uint16_t, 6> indices = OtpWordIndices(value);
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i != 0) {
                Put(' ');
            }
            // The dictionary is upper-case ASCII.
            for (const char16_t* unit = GetOtpWord(indices[i]); *unit != u'\0'; ++unit) {
                Put(static_cast<char>(*unit));
            }
        }
    }

    bool Flush()
    {
        if (m_used != 0) {
            m_out.write(m_block.data(), static_cast<std::streamsize>(m_used));
            m_used = 0;
        }
        return m_out.flush().good();
    }

private:
    std::ostream& m_out;
    std::vector<char> m_block;
    std::size_t m_used = 0;
};

/** Prints each response as the core hands it over, after the progress line is gone. */
class ResponsePrinter final : public IOtpSeriesSink {
public:
    ResponsePrinter(const Invocation& invocation, std::ostream& out, ChainProgress& progress)
        : m_invocation(invocation), m_writer(out), m_progress(progress)
    {}

    bool OnOtpSeriesEntry(std::int32_t count, std::uint64_t value) override
    {
        if (ChainInterrupt::Pending()) {
            return false;
        }
        if (m_printed == 0) {
            m_progress.Erase();
        }
        if (!m_writer.Reserve()) {
            m_writeFailed = true;
            return false;
        }
        if (m_invocation.responses) {
            m_writer.PutDecimal(count);
            m_writer.Put(": ");
        }
        if (m_invocation.extended) {
            m_writer.Put(m_invocation.hex ? "hex:" : "word:");
        }
        if (m_invocation.hex) {
            m_writer.PutHex(value);
        } else {
            m_writer.PutWords(value);
        }
        m_writer.Put('\n');
        ++m_printed;
        return true;
    }

    /** Writes out what is left; false when any write failed. */
    bool Finish() { return !m_writeFailed && m_writer.Flush(); }

    [[nodiscard]] bool WriteFailed() const noexcept { return m_writeFailed; }
    [[nodiscard]] std::uint64_t Printed() const noexcept { return m_printed; }

private:
    const Invocation& m_invocation;
    BlockWriter m_writer;
    ChainProgress& m_progress;
    bool m_writeFailed = false;
    std::uint64_t m_printed = 0;
};

/** Keeps the one value of a series of one. */
class ValueSink final : public IOtpSeriesSink {
public:
    bool OnOtpSeriesEntry(std::int32_t /*count*/, std::uint64_t value) override
    {
        m_value = value;
        m_got = true;
        return true;
    }
    [[nodiscard]] std::optional<std::uint64_t> Value() const noexcept
    {
        return m_got ? std::optional<std::uint64_t>(m_value) : std::nullopt;
    }

private:
    std::uint64_t m_value = 0;
    bool m_got = false;
};

/** Reads one pass-phrase line; on failure says so in one line and gives the status. */
std::optional<CliStatus> ReadOneLine(PassPhraseReader& reader, ByteString& line, std::string_view prompt,
                                     std::string_view what, std::ostream& err)
{
    switch (reader.Read(line, prompt)) {
    case PassPhraseRead::Ok:
        return std::nullopt;
    case PassPhraseRead::NoInput:
        err << kProgram << ": no " << what << ": the input ended before its line\n";
        return CliStatus::BadInput;
    case PassPhraseRead::TooLong:
        err << kProgram << ": the " << what << " is longer than " << kPassPhraseMaxBytes << " bytes\n";
        return CliStatus::BadInput;
    case PassPhraseRead::Failed:
        break;
    }
    err << kProgram << ": cannot read the " << what << "\n";
    return CliStatus::Failed;
}

/**
 * RFC 2243's re-initialisation: the answer to the challenge and, for the new
 * parameters, the one-time password at the new count, which the server keeps as
 * the last one used.
 */
CliStatus RunInit(const Invocation& invocation, int inFd, std::ostream& out, std::ostream& err, int errFd)
{
    std::u16string current;
    std::u16string fresh;
    // The whole buffers of both pass phrases, when they go out of scope.
    const ScopedWipe wipeCurrent(current);
    const ScopedWipe wipeFresh(fresh);
    bool shortCurrent = false;
    {
        PassPhraseReader reader(inFd);
        ByteString currentLine;
        ByteString freshLine;
        if (const auto failed = ReadOneLine(reader, currentLine, kPassPhrasePrompt, "pass phrase", err)) {
            return *failed;
        }
        if (const auto failed = ReadOneLine(reader, freshLine, "New pass phrase: ", "new pass phrase", err)) {
            return *failed;
        }
        // Reserved in full, the texts never move and leave no unwiped copy behind.
        current.reserve(currentLine.size());
        shortCurrent = DecodeUtf8(currentLine, current) < kPassPhraseMinLength;
        if (freshLine.empty()) {
            // A new seed with the same secret is a re-initialisation too.
            fresh.reserve(current.size());
            fresh = current;
        } else {
            fresh.reserve(freshLine.size());
            // Refused before it is typed again; the server would take it and the
            // account would rest on a guessable secret.
            if (DecodeUtf8(freshLine, fresh) < kPassPhraseMinLength) {
                err << kProgram << ": the new pass phrase is shorter than 10 characters (RFC 2289)\n";
                return CliStatus::BadInput;
            }
            // Typed blind, it is asked twice: a typo would lock the account.
            if (isatty(inFd)) {
                ByteString again;
                if (const auto failed =
                        ReadOneLine(reader, again, "New pass phrase again: ", "new pass phrase typed again", err)) {
                    return *failed;
                }
                if (again != freshLine) {
                    err << kProgram << ": the two new pass phrases differ\n";
                    return CliStatus::BadInput;
                }
            }
        }
    }

    std::string newSeed;
    if (invocation.newSeed) {
        newSeed = *invocation.newSeed;
    } else if (SystemRandomBytes random;
               std::optional<std::string> drawn = FreshSeed(TrimmedSeed(invocation.seed), random)) {
        newSeed = std::move(*drawn);
    } else {
        err << kProgram << ": cannot draw a new seed from the system's random source\n";
        return CliStatus::Failed;
    }

    if (!IsSeedAsRfcWants(invocation.seed)) {
        err << kProgram << ": warning: the seed should be 1 to 16 letters and digits (RFC 2289)\n";
    }
    if (shortCurrent) {
        err << kProgram << ": warning: the pass phrase is shorter than 10 characters (RFC 2289)\n";
    }

    ChainInterrupt interrupt;
    const int progressFd = !invocation.quiet && errFd >= 0 && isatty(errFd) ? errFd : -1;
    OtpSeriesOptions options;
    options.sha1RfcOrder = invocation.sha1RfcOrder;
    const auto valueOf = [&](std::int32_t method, std::uint32_t count, std::string_view seed,
                             std::u16string& passPhrase) -> std::optional<std::uint64_t> {
        OtpRequest request{method, Widen(std::to_string(count) + ' ' + std::string(seed)), std::u16string()};
        const ScopedWipe wipeRequest(request.passPhrase);
        request.passPhrase.reserve(passPhrase.size());
        request.passPhrase = passPhrase;
        WipeSpaces(passPhrase);
        ChainProgress progress(progressFd);
        options.observer = &progress;
        ValueSink sink;
        const OtpSeriesResult result = CalculateOtpSeries(request, options, sink);
        return result.outcome == OtpOutcome::Ok ? sink.Value() : std::nullopt;
    };
    std::optional<std::uint64_t> currentValue;
    std::optional<std::uint64_t> newValue;
    try {
        currentValue = valueOf(invocation.method, invocation.count, invocation.seed, current);
        if (currentValue) {
            newValue = valueOf(invocation.newMethod, invocation.newCount, newSeed, fresh);
        }
    } catch (const std::bad_alloc&) {
        err << kProgram << ": not enough memory\n";
        return CliStatus::Failed;
    }
    if (ChainInterrupt::Pending()) {
        interrupt.Deliver();
        return CliStatus::Failed;
    }
    if (!currentValue || !newValue) {
        err << kProgram << ": the calculation failed\n";
        return CliStatus::Failed;
    }

    BlockWriter writer(out);
    const auto put = [&](std::uint64_t value) {
        if (invocation.hex) {
            writer.PutHex(value);
        } else {
            writer.PutWords(value);
        }
    };
    writer.Put(invocation.hex ? "init-hex:" : "init-word:");
    put(*currentValue);
    writer.Put(':');
    // RFC 2243 names the algorithm without the "otp-" of the challenge.
    writer.Put(
        std::string_view(kOtpMethodNames[static_cast<std::size_t>(invocation.newMethod)]).substr(kMethodPrefix.size()));
    writer.Put(' ');
    writer.PutDecimal(invocation.newCount);
    writer.Put(' ');
    writer.Put(newSeed);
    writer.Put(':');
    put(*newValue);
    writer.Put('\n');
    if (!writer.Flush()) {
        err << kProgram << ": cannot write the result\n";
        return CliStatus::Failed;
    }
    return CliStatus::Ok;
}

}  // namespace

CliStatus RunCli(std::span<const std::string_view> args, int inFd, std::ostream& out, std::ostream& err, int errFd)
{
    Invocation invocation;
    switch (Parser(args, err).Parse(invocation)) {
    case Action::Help:
        out << kUsage;
        return out.flush() ? CliStatus::Ok : CliStatus::Failed;
    case Action::Version:
        out << kProgram << ' ' << quillet::version::kText << '\n';
        return out.flush() ? CliStatus::Ok : CliStatus::Failed;
    case Action::Reject:
        return CliStatus::BadInput;
    case Action::Calculate:
        break;
    }
    if (invocation.init) {
        return RunInit(invocation, inFd, out, err, errFd);
    }

    OtpRequest request{invocation.method, std::u16string(), std::u16string()};
    // The whole buffer of the pass phrase, when it goes out of scope.
    const ScopedWipe wipePassPhrase(request.passPhrase);
    bool shortPassPhrase = false;
    {
        ByteString line;
        switch (ReadPassPhrase(inFd, line)) {
        case PassPhraseRead::Ok:
            break;
        case PassPhraseRead::NoInput:
            err << kProgram << ": no pass phrase: the input ended before the first line\n";
            return CliStatus::BadInput;
        case PassPhraseRead::TooLong:
            err << kProgram << ": the pass phrase is longer than " << kPassPhraseMaxBytes << " bytes\n";
            return CliStatus::BadInput;
        case PassPhraseRead::Failed:
            err << kProgram << ": cannot read the pass phrase\n";
            return CliStatus::Failed;
        }
        // Reserved in full, the text never moves and leaves no unwiped copy behind.
        request.passPhrase.reserve(line.size());
        shortPassPhrase = DecodeUtf8(line, request.passPhrase) < kPassPhraseMinLength;
    }

    // Only now that the input is known to be good: bad input gets its one line alone.
    if (!IsSeedAsRfcWants(invocation.seed)) {
        err << kProgram << ": warning: the seed should be 1 to 16 letters and digits (RFC 2289)\n";
    }
    if (shortPassPhrase) {
        err << kProgram << ": warning: the pass phrase is shorter than 10 characters (RFC 2289)\n";
    }

    request.challenge = Widen(std::to_string(invocation.count));
    request.challenge.push_back(u' ');
    request.challenge += Widen(invocation.seed);

    ChainInterrupt interrupt;
    ChainProgress progress(!invocation.quiet && errFd >= 0 && isatty(errFd) ? errFd : -1);
    OtpSeriesOptions options;
    // Counts below 0 have no response of their own: stop the list at count 0.
    options.responses = std::min<std::uint32_t>(invocation.responses.value_or(1), invocation.count + 1);
    options.sha1RfcOrder = invocation.sha1RfcOrder;
    options.observer = &progress;
    ResponsePrinter printer(invocation, out, progress);
    OtpSeriesResult result{OtpOutcome::Cancelled, {}};
    try {
        result = CalculateOtpSeries(request, options, printer);
    } catch (const std::bad_alloc&) {
        // The core wipes on the way out.
        progress.Erase();
        err << kProgram << ": not enough memory\n";
        return CliStatus::Failed;
    }
    progress.Erase();
    if (ChainInterrupt::Pending()) {
        // Everything secret is wiped by now; what is printed stays printed.
        printer.Finish();
        interrupt.Deliver();
        return CliStatus::Failed;
    }
    if (printer.WriteFailed() || !printer.Finish()) {
        err << kProgram << ": cannot write the result\n";
        return CliStatus::Failed;
    }
    if (result.outcome != OtpOutcome::Ok || printer.Printed() == 0) {
        err << kProgram << ": the calculation failed\n";
        return CliStatus::Failed;
    }
    return CliStatus::Ok;
}
