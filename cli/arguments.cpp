/*
 * Parses the quillet-cli command line into an Invocation and builds its usage text, both from the
 * one kOptions table. ParseArguments runs a fresh Parser. The Parser applies the options of each
 * argument in turn as it meets them and gathers everything else as operands. Once all arguments
 * are read, it checks the options that exclude or need --init. It then reads the operands as
 * [METHOD] COUNT SEED [ext] and, with --init, checks the new parameters. Each refusal writes one
 * line to the error stream and returns CliAction::Reject; --help and --version return at once.
 */
#include "cli/arguments.h"

#include "cli/output.h"
#include "cli/passphrase.h"
#include "core/challenge.h"
#include "core/generator.h"
#include "core/placeholders.h"
#include "terminal/translation.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The largest value of std::int32_t, so every COUNT and N accepted fits a signed 32-bit integer.
constexpr std::uint32_t kCountMax = 2147483647;
// Servers keep the count in four digits; a longer one is cut without a word.
constexpr std::uint32_t kNewCountMax = 9999;
// Compared exactly, so a single "EXT" after SEED is an unexpected argument.
constexpr std::string_view kExtendedMarker = "ext";

// The help of each option is marked for translation; CliUsage translates it.
constexpr std::array kOptions{
    //: An option's help in --help: keep the option names, METHOD and the like; no line wider than 55 columns.
    CliOption{CliOptionId::Method, 'm', "method", "NAME", QT_TRANSLATE_NOOP("Terminal", "the same as METHOD")},
    CliOption{CliOptionId::Hex, 'x', "hex", "",
              QT_TRANSLATE_NOOP("Terminal", "print the 64-bit value as hex instead of six words")},
    CliOption{CliOptionId::Extended, 'e', "extended", "",
              QT_TRANSLATE_NOOP("Terminal", "print the RFC 2243 form, \"word:...\" or \"hex:...\"")},
    CliOption{CliOptionId::Number, 'n', "number", "N",
              QT_TRANSLATE_NOOP("Terminal", "print N responses, COUNT downwards, as \"COUNT: RESPONSE\"")},
    CliOption{CliOptionId::Quiet, 'q', "quiet", "",
              QT_TRANSLATE_NOOP("Terminal", "show no progress line during long work on a terminal")},
    CliOption{CliOptionId::Sha1RfcOrder, '\0', "sha1-rfc-order", "",
              QT_TRANSLATE_NOOP("Terminal", "with otp-sha1, fold as RFC 2289's SHA-1 test vectors do")},
    CliOption{CliOptionId::Force, '\0', "force", "",
              QT_TRANSLATE_NOOP("Terminal",
                                "answer even though the seed book refuses: the pass\n"
                                "phrase is not the one used for the seed before, or\n"
                                "more than 10 counts were skipped")},
    CliOption{CliOptionId::NoBook, '\0', "no-book", "",
              QT_TRANSLATE_NOOP("Terminal", "neither read nor write the seed book")},
    CliOption{CliOptionId::Init, '\0', "init", "",
              QT_TRANSLATE_NOOP("Terminal",
                                "print RFC 2243's re-initialisation, \"init-word:...\" or\n"
                                "\"init-hex:...\": the answer, the new parameters and\n"
                                "the one-time password at the new count")},
    CliOption{CliOptionId::NewMethod, '\0', "new-method", "NAME",
              QT_TRANSLATE_NOOP("Terminal", "with --init: the new method (default: METHOD)")},
    CliOption{CliOptionId::NewCount, '\0', "new-count", "N",
              QT_TRANSLATE_NOOP("Terminal", "with --init: the new count, 1 to 9999 (default: 499)")},
    CliOption{CliOptionId::NewSeed, '\0', "new-seed", "SEED",
              QT_TRANSLATE_NOOP("Terminal",
                                "with --init: the new seed, 1 to 16 letters and digits\n"
                                "(default: a fresh random one)")},
    CliOption{CliOptionId::Help, 'h', "help", "", QT_TRANSLATE_NOOP("Terminal", "print this help and exit")},
    CliOption{CliOptionId::Version, '\0', "version", "", QT_TRANSLATE_NOOP("Terminal", "print the version and exit")},
};

//: Keep the options, METHOD, COUNT, SEED and ext, the method names and the layout:
//: the words of the second part start in column 25, no line is wider than 79 columns.
constexpr std::string_view kUsageHead =
    QT_TRANSLATE_NOOP("Terminal",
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
                      "\n");
//: Keep the commands, options, $XDG_STATE_HOME and the paths; no line wider than 79 columns.
constexpr std::string_view kUsageTail =
    QT_TRANSLATE_NOOP("Terminal",
                      "\n"
                      "quillet-cli run [options] [--] COMMAND [ARG...] runs COMMAND and answers the\n"
                      "one-time password it asks for once you press Ctrl-\\ (quillet-cli run --help).\n"
                      "\n"
                      "quillet-cli book list|export|import|forget lists the seed book, moves it to\n"
                      "another device as lines of text or QR codes, and forgets a seed\n"
                      "(quillet-cli book --help).\n"
                      "\n"
                      "The seed book ($XDG_STATE_HOME/quillet/seed-book, by default under\n"
                      "~/.local/state) keeps, for each method and seed, the lowest count answered and\n"
                      "a 16-bit check of the pass phrase. An answer is refused when the pass phrase\n"
                      "fails the check or when it would skip more than 10 counts below the lowest one\n"
                      "answered, unless --force is given; a count of 10 or less, or above the lowest\n"
                      "one answered, comes with a note.\n"
                      "\n"
                      "Exit status: 0 on success, 2 on bad input or an answer the seed book refuses,\n"
                      "1 on any other failure. An interrupt (Ctrl-C) ends it as the signal does,\n"
                      "status 130 in the shell.\n");
// Where an option's help starts, after its words.
constexpr std::size_t kHelpColumn = 24;

bool IsDigit(char c) noexcept
{
    return c >= '0' && c <= '9';
}

/** Plain ASCII digits from 0 to `max`: no sign, no white space, no other base. */
std::optional<std::uint32_t> ParseDecimal(std::string_view text, std::uint32_t max) noexcept
{
    if (text.empty()) {
        return std::nullopt;
    }
    // Summed in 64 bits and checked after each digit, so no length of input can overflow: before
    // the check the value is at most ten times max plus 9. Example: "10000" with max 9999 fails at
    // its fifth digit, while "0009999" passes as 9999.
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

/**
 * Whether the first operand names the method. A server line starts with one
 * ("otp-md5 499 ke1234"); a bare "COUNT SEED [ext]" starts with a number.
 */
bool IsMethodOperand(std::string_view first, std::size_t operands)
{
    // A method prefix, or a name FindOtpServerMethod knows, marks a method whatever the number of
    // operands.
    if (first.starts_with(kOtpMethodPrefix) || FindOtpServerMethod(WidenArgument(first)) >= 0) {
        return true;
    }
    // With fewer than three operands, any other first operand is read as COUNT.
    if (operands < 3) {
        return false;
    }
    // With three or more, a first operand that does not start like a number is taken as a method.
    // A misspelt "md5 99 seed" is then reported as an unknown method rather than a bad COUNT,
    // while "99 seed ext" keeps 99 as COUNT.
    return first.empty() || !(IsDigit(first[0]) || first[0] == '+' || first[0] == '-');
}

const CliOption* FindOption(std::string_view longName) noexcept
{
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const CliOption& option) { return option.longName == longName; });
    return found == kOptions.end() ? nullptr : &*found;
}

const CliOption* FindOption(char shortName) noexcept
{
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const CliOption& option) { return option.shortName == shortName; });
    // Long-only options have shortName '\0', so '\0' must never match one of them.
    return shortName == '\0' || found == kOptions.end() ? nullptr : &*found;
}

/** One option met on the command line. */
struct Given {
    CliOptionId id;
    std::string name;  // as written, for the errors
    // A view into the argument it came from, or empty for an option that takes no value.
    std::string_view value;
};

class Parser {
public:
    // The arguments are held as a span and the stream by reference, so both must outlive the
    // Parser.
    Parser(std::span<const std::string_view> args, std::ostream& err) : m_args(args), m_err(err) {}

    CliAction Parse(Invocation& invocation)
    {
        std::vector<std::string_view> operands;
        std::optional<std::int32_t> optionMethod;
        std::string_view optionMethodName;
        bool optionsEnded = false;
        std::string extendedGiven;  // the options as written, for the errors about --init
        std::string numberGiven;
        std::string newGiven;

        // m_next is a member so that TakeValue can consume the argument after an option as its
        // value.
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

            std::vector<Given> given;
            // --name=value splits at the first '=', and the name keeps its dashes for messages.
            // Example: "--new-count=500" gives name "--new-count" and value "500".
            if (arg.starts_with("--")) {
                const std::size_t equals = arg.find('=');
                const std::string name(arg.substr(0, equals));
                const CliOption* option = FindOption(std::string_view(name).substr(2));
                if (option == nullptr) {
                    return Reject(FillPlaceholders(Tr("Terminal", "unknown option '%1'"), {name}));
                }
                std::string_view value;
                if (option->value.empty()) {
                    // A value given to an option without one, as in --hex=1, is refused rather
                    // than ignored.
                    if (equals != std::string_view::npos) {
                        return Reject(FillPlaceholders(Tr("Terminal", "option '%1' takes no value"), {name}));
                    }
                } else if (equals != std::string_view::npos) {
                    value = arg.substr(equals + 1);
                } else if (!TakeValue(value)) {
                    return Reject(FillPlaceholders(Tr("Terminal", "option '%1' needs a value"), {name}));
                }
                given.push_back({option->id, name, value});
            } else {
                // Short options may be bundled: "-xq" sets hex and quiet. The first one that takes
                // a value takes the rest of the argument, or the next argument if nothing is left,
                // and ends the bundle, so "-n5" and "-xn 5" both give N = 5.
                for (std::size_t i = 1; i < arg.size(); ++i) {
                    const std::string name{'-', arg[i]};
                    const CliOption* option = FindOption(arg[i]);
                    if (option == nullptr) {
                        return Reject(FillPlaceholders(Tr("Terminal", "unknown option '%1'"), {name}));
                    }
                    if (!option->value.empty()) {
                        std::string_view value = arg.substr(i + 1);
                        if (value.empty() && !TakeValue(value)) {
                            return Reject(FillPlaceholders(Tr("Terminal", "option '%1' needs a value"), {name}));
                        }
                        given.push_back({option->id, name, value});
                        break;
                    }
                    given.push_back({option->id, name, std::string_view()});
                }
            }

            // All options of one argument are found before any is applied, so an unknown letter
            // later in a bundle refuses the whole argument. --help and --version return as soon as
            // they are applied, and later arguments go unread.
            for (const auto& [id, name, value] : given) {
                switch (id) {
                case CliOptionId::Help:
                    return CliAction::Help;
                case CliOptionId::Version:
                    return CliAction::Version;
                case CliOptionId::Hex:
                    invocation.hex = true;
                    break;
                case CliOptionId::Extended:
                    invocation.extended = true;
                    // Only the last spelling is kept, to name it in the --init conflict message.
                    extendedGiven = name;
                    break;
                case CliOptionId::Quiet:
                    invocation.quiet = true;
                    break;
                case CliOptionId::Sha1RfcOrder:
                    invocation.sha1RfcOrder = true;
                    break;
                case CliOptionId::Force:
                    invocation.force = true;
                    break;
                case CliOptionId::NoBook:
                    invocation.noBook = true;
                    break;
                case CliOptionId::Init:
                    invocation.init = true;
                    break;
                case CliOptionId::NewMethod:
                    // A bad value refuses at once; CheckInit later fills a negative newMethod with
                    // the current method.
                    invocation.newMethod = FindOtpMethodIndex(WidenArgument(value));
                    if (invocation.newMethod < 0) {
                        return RejectMethod(value);
                    }
                    newGiven = name;
                    break;
                case CliOptionId::NewCount: {
                    // ParseDecimal already stops above 9999; zero is refused separately.
                    const std::optional<std::uint32_t> newCount = ParseDecimal(value, kNewCountMax);
                    if (!newCount || *newCount < 1) {
                        return Reject(FillPlaceholders(
                            Tr("Terminal", "the new count must be a decimal integer from 1 to 9999, not '%1'"),
                            {value}));
                    }
                    invocation.newCount = *newCount;
                    newGiven = name;
                    break;
                }
                case CliOptionId::NewSeed:
                    // Servers cut a longer seed, or one of other characters, without a word.
                    if (!IsRfc2289Seed(WidenArgument(value))) {
                        return Reject(FillPlaceholders(
                            Tr("Terminal", "the new seed must be 1 to 16 letters and digits, not '%1'"), {value}));
                    }
                    invocation.newSeed = value;
                    newGiven = name;
                    break;
                // A repeated --method keeps the last value, and its spelling is kept to name it if
                // an operand names another method.
                case CliOptionId::Method:
                    optionMethod = FindOtpMethodIndex(WidenArgument(value));
                    if (*optionMethod < 0) {
                        return RejectMethod(value);
                    }
                    optionMethodName = value;
                    break;
                case CliOptionId::Number:
                    numberGiven = name;
                    // N takes the same upper bound as COUNT, but zero is refused.
                    invocation.responses = ParseDecimal(value, kCountMax);
                    if (!invocation.responses || *invocation.responses < 1) {
                        return Reject(FillPlaceholders(
                            Tr("Terminal", "N must be a decimal integer from 1 to 2147483647, not '%1'"), {value}));
                    }
                    break;
                }
            }
        }

        // These checks run after every argument is read, so these options may come before or after
        // --init.
        if (invocation.init && !extendedGiven.empty()) {
            return Reject(FillPlaceholders(Tr("Terminal", "option '%1' cannot be used with --init"), {extendedGiven}));
        }
        if (invocation.init && !numberGiven.empty()) {
            return Reject(FillPlaceholders(Tr("Terminal", "option '%1' cannot be used with --init"), {numberGiven}));
        }
        if (!invocation.init && !newGiven.empty()) {
            return Reject(FillPlaceholders(Tr("Terminal", "option '%1' needs --init"), {newGiven}));
        }

        std::size_t at = 0;
        // A method operand must agree with any --method. Agreement is by method index, so
        // different spellings of the same method agree.
        if (!operands.empty() && IsMethodOperand(operands[0], operands.size())) {
            const std::int32_t method = FindOtpServerMethod(WidenArgument(operands[0]));
            if (method < 0) {
                return RejectMethod(operands[0]);
            }
            if (optionMethod && *optionMethod != method) {
                return Reject(FillPlaceholders(Tr("Terminal", "two methods given: '%1' and '%2'"),
                                               {optionMethodName, operands[0]}));
            }
            optionMethod = method;
            ++at;
        }
        // When neither an option nor an operand names a method, the method already in invocation
        // is kept.
        invocation.method = optionMethod.value_or(invocation.method);

        if (at == operands.size()) {
            return Reject(Tr("Terminal", "COUNT is missing"));
        }
        // "-1" reaches here as an operand and fails, since ParseDecimal takes no sign.
        const std::optional<std::uint32_t> count = ParseDecimal(operands[at], kCountMax);
        if (!count) {
            return Reject(FillPlaceholders(
                Tr("Terminal", "COUNT must be a decimal integer from 0 to 2147483647, not '%1'"), {operands[at]}));
        }
        invocation.count = *count;
        if (++at == operands.size()) {
            return Reject(Tr("Terminal", "SEED is missing"));
        }
        // The seed is kept as typed; CalculatedSeed trims a copy only for this check.
        invocation.seed = operands[at++];
        // The calculation trims the seed by its own white-space rule, so white space
        // alone of any kind would be an empty seed too.
        if (CalculatedSeed(invocation.seed).empty()) {
            return Reject(invocation.seed.empty() ? Tr("Terminal", "SEED is empty")
                                                  : Tr("Terminal", "SEED is empty once its white space is trimmed"));
        }
        // One "ext" after SEED is skipped, so a server's "otp-md5 499 ke1234 ext" parses whole;
        // anything after it is refused.
        if (at < operands.size() && operands[at] == kExtendedMarker) {
            ++at;
        }
        if (at < operands.size()) {
            return Reject(FillPlaceholders(Tr("Terminal", "unexpected argument '%1'"), {operands[at]}));
        }
        if (invocation.init) {
            return CheckInit(invocation);
        }
        return CliAction::Calculate;
    }

private:
    /** What servers take silently and then lock the user out with. */
    CliAction CheckInit(Invocation& invocation)
    {
        // The new method defaults to the current one when --new-method left it negative.
        if (invocation.newMethod < 0) {
            invocation.newMethod = invocation.method;
        }
        // Both the current and the new method are checked, and either one being kOtpRmd160Method
        // refuses.
        for (const std::int32_t method : {invocation.method, invocation.newMethod}) {
            if (method == kOtpRmd160Method) {
                return Reject(Tr("Terminal", "otp-rmd160 cannot be re-initialised: RFC 2243 has no name for it"));
            }
        }
        // The current seed is compared as the calculation trims it, and the new seed as typed,
        // since it has already passed IsRfc2289Seed.
        if (invocation.newSeed && SameOtpSeed(CalculatedSeed(invocation.seed), WidenArgument(*invocation.newSeed))) {
            // Servers refuse a seed they have had, but only once the count is used up.
            return Reject(Tr("Terminal", "the new seed must differ from the current seed (case does not count)"));
        }
        return CliAction::Calculate;
    }

    bool TakeValue(std::string_view& value)
    {
        // The next argument is taken whatever it looks like. So "-n -5" fails on its value instead
        // of treating -5 as an operand.
        if (m_next == m_args.size()) {
            return false;
        }
        value = m_args[m_next++];
        return true;
    }

    /** `message` may repeat arguments as typed; only its control bytes are escaped. */
    CliAction Reject(std::string_view message)
    {
        // One line per refusal, prefixed with the program name.
        m_err << kProgram << ": " << Printable(message) << '\n';
        return CliAction::Reject;
    }

    CliAction RejectMethod(std::string_view name)
    {
        return Reject(FillPlaceholders(
            Tr("Terminal", "unknown method '%1'; use otp-md4, otp-md5, otp-sha1 or otp-rmd160"), {name}));
    }

    std::span<const std::string_view> m_args;
    std::ostream& m_err;
    std::size_t m_next = 0;
};

}  // namespace

std::span<const CliOption> CliOptions() noexcept
{
    return kOptions;
}

std::string CliUsage()
{
    // The head, then one entry per option in kOptions order, then the tail; each part is
    // translated as it is added.
    std::string usage(Tr("Terminal", kUsageHead));
    for (const CliOption& option : kOptions) {
        std::string words = "  ";
        // A short name fills four columns as "-m, ", or four spaces without one, so the long names
        // line up.
        words += option.shortName != '\0' ? std::string{'-', option.shortName, ',', ' '} : std::string(4, ' ');
        words += "--";
        words += option.longName;
        if (!option.value.empty()) {
            words += ' ';
            words += option.value;
        }
        // Padded to kHelpColumn, or to one space past the words if they are longer. Example: "
        // -m, --method NAME" is 19 characters and gets 5 spaces to reach column 24.
        words.resize(std::max(kHelpColumn, words.size() + 1), ' ');
        usage += words;
        // Each further line of a translated help text is indented to kHelpColumn so that it
        // continues under the first.
        for (std::string_view help = Tr("Terminal", option.help);;) {
            const std::size_t end = help.find('\n');
            usage += help.substr(0, end);
            usage += '\n';
            if (end == std::string_view::npos) {
                break;
            }
            help.remove_prefix(end + 1);
            usage.append(kHelpColumn, ' ');
        }
    }
    usage += Tr("Terminal", kUsageTail);
    return usage;
}

std::u16string WidenArgument(std::string_view text)
{
    // The argument's bytes are decoded as UTF-8 into UTF-16, the form the method and seed
    // functions take.
    const ByteString bytes(text.begin(), text.end());
    std::u16string wide;
    DecodeUtf8(bytes, wide);
    return wide;
}

std::u16string CalculatedSeed(std::string_view seed)
{
    // The seed as the calculation uses it, after TrimOtpSeed; a seed of white space alone comes
    // back empty.
    return std::u16string(TrimOtpSeed(WidenArgument(seed)));
}

std::u16string ChallengeText(std::uint32_t count, std::string_view seed)
{
    // The challenge as "COUNT SEED" with the seed untrimmed: count 499 and seed "ke1234" give
    // u"499 ke1234".
    std::u16string text = WidenArgument(std::to_string(count));
    text.push_back(u' ');
    text += WidenArgument(seed);
    return text;
}

CliAction ParseArguments(std::span<const std::string_view> args, Invocation& invocation, std::ostream& err)
{
    // A fresh Parser per call, so no state carries over from one parse to the next.
    return Parser(args, err).Parse(invocation);
}
