#include "cli/reinit.h"

#include "cli/arguments.h"
#include "cli/book.h"
#include "cli/output.h"
#include "cli/passphrase.h"
#include "cli/progress.h"
#include "core/challenge.h"
#include "core/otp.h"
#include "core/wipe.h"
#include "terminal/translation.h"

#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <new>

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
        if (!SameOtpSeed(current, std::u16string(seed.begin(), seed.end()))) {
            return seed;
        }
    }
}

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
        if (const auto failed =
                ReadAskedLine(reader, currentLine,
                              {kPassPhrasePrompt, QT_TRANSLATE_NOOP("Terminal", "pass phrase"),
                               //: The line the input ended before, as "the input ended before %2" names it.
                               QT_TRANSLATE_NOOP("Terminal", "its line")},
                              err)) {
            return *failed;
        }
        if (const auto failed = ReadAskedLine(
                reader, freshLine,
                {QT_TRANSLATE_NOOP("Terminal", "New pass phrase: "),
                 //: What was asked, as "no %1", "the %1 is longer" and "cannot read the %1" name it.
                 QT_TRANSLATE_NOOP("Terminal", "new pass phrase"), QT_TRANSLATE_NOOP("Terminal", "its line")},
                err)) {
            return *failed;
        }
        shortCurrent = DecodePassPhrase(currentLine, current) < kPassPhraseMinLength;
        if (freshLine.empty()) {
            // A new seed with the same secret is a re-initialisation too.
            fresh.reserve(current.size());
            fresh = current;
        } else {
            // Refused before it is typed again; the server would take it and the
            // account would rest on a guessable secret.
            if (DecodePassPhrase(freshLine, fresh) < kPassPhraseMinLength) {
                return Say(err, Tr("Terminal", "the new pass phrase is shorter than 10 characters (RFC 2289)"),
                           CliStatus::BadInput);
            }
            // Typed blind, it is asked twice: a typo would lock the account.
            if (isatty(inFd)) {
                ByteString again;
                if (const auto failed =
                        ReadAskedLine(reader, again,
                                      {QT_TRANSLATE_NOOP("Terminal", "New pass phrase again: "),
                                       //: What was asked, as "no %1", "the %1 is longer" and "cannot read the %1"
                                       //: name it.
                                       QT_TRANSLATE_NOOP("Terminal", "new pass phrase typed again"),
                                       QT_TRANSLATE_NOOP("Terminal", "its line")},
                                      err)) {
                    return *failed;
                }
                if (again != freshLine) {
                    return Say(err, Tr("Terminal", "the two new pass phrases differ"), CliStatus::BadInput);
                }
            }
        }
    }

    std::string newSeed;
    if (invocation.newSeed) {
        newSeed = *invocation.newSeed;
    } else if (SystemRandomBytes random;
               std::optional<std::string> drawn = FreshSeed(CalculatedSeed(invocation.seed), random)) {
        newSeed = std::move(*drawn);
    } else {
        return Say(err, Tr("Terminal", "cannot draw a new seed from the system's random source"));
    }

    // The answer on the current seed is judged as any other. The new seed starts
    // its entry again at the new count with the new pass phrase's check, so the
    // first login on it is checked too.
    CliSeedBook book(!invocation.noBook);
    const std::uint16_t currentCheck = book.Check(current);
    const SeedBookChallenge challenge{invocation.method, SeedBookKey(CalculatedSeed(invocation.seed)),
                                      static_cast<std::int32_t>(invocation.count), currentCheck};
    if (const auto refused = book.Judge(challenge, /*serverAsked=*/true, invocation.force, err)) {
        return *refused;
    }
    book.AlsoRecord({invocation.newMethod, SeedBookKey(WidenArgument(newSeed)),
                     static_cast<std::int32_t>(invocation.newCount),
                     fresh == current ? currentCheck : book.Check(fresh)},
                    SeedBookAnswerKind::Init);

    WarnAboutRfc2289(invocation.seed, shortCurrent, err);

    ChainInterrupt interrupt;
    const int progressFd = ProgressFd(invocation.quiet, errFd);
    OtpSeriesOptions options;
    options.sha1RfcOrder = invocation.sha1RfcOrder;
    const auto valueOf = [&](std::int32_t method, std::uint32_t count, std::string_view seed,
                             std::u16string& passPhrase) -> std::optional<std::uint64_t> {
        OtpRequest request{method, ChallengeText(count, seed), std::u16string()};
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
        return Say(err, Tr("Terminal", "not enough memory"));
    }
    if (ChainInterrupt::Pending()) {
        interrupt.Deliver();
        return CliStatus::Failed;
    }
    if (!currentValue || !newValue) {
        return Say(err, Tr("Terminal", "the calculation failed"));
    }

    BlockWriter writer(out);
    writer.Put(invocation.hex ? "init-hex:" : "init-word:");
    writer.PutOtp(*currentValue, invocation.hex);
    writer.Put(':');
    // RFC 2243 names the algorithm without the "otp-" of the challenge.
    writer.Put(std::string_view(kOtpMethodNames[static_cast<std::size_t>(invocation.newMethod)])
                   .substr(kOtpMethodPrefix.size()));
    writer.Put(' ');
    writer.PutDecimal(invocation.newCount);
    writer.Put(' ');
    writer.Put(newSeed);
    writer.Put(':');
    writer.PutOtp(*newValue, invocation.hex);
    writer.Put('\n');
    if (!writer.Flush()) {
        return Say(err, Tr("Terminal", "cannot write the result"));
    }
    // Re-initialising is the way on from the notes of the current seed.
    book.Answered(err, /*notes=*/false);
    return CliStatus::Ok;
}
