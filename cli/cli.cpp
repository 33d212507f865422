#include "cli/cli.h"

#include "cli/arguments.h"
#include "cli/book.h"
#include "cli/output.h"
#include "cli/passphrase.h"
#include "cli/progress.h"
#include "cli/reinit.h"
#include "core/challenge.h"
#include "core/otp.h"
#include "terminal/translation.h"

#include <quillet/version.h>

#include <algorithm>
#include <new>

CliStatus RunCli(std::span<const std::string_view> args, int inFd, std::ostream& out, std::ostream& err, int errFd)
{
    Invocation invocation;
    switch (ParseArguments(args, invocation, err)) {
    case CliAction::Help:
        out << CliUsage();
        return out.flush() ? CliStatus::Ok : CliStatus::Failed;
    case CliAction::Version:
        out << kProgram << ' ' << quillet::version::kText << '\n';
        return out.flush() ? CliStatus::Ok : CliStatus::Failed;
    case CliAction::Reject:
        return CliStatus::BadInput;
    case CliAction::Calculate:
        break;
    }
    if (invocation.init) {
        return RunInit(invocation, inFd, out, err, errFd);
    }

    OtpRequest request{invocation.method, ChallengeText(invocation.count, invocation.seed), std::u16string()};
    // The whole buffer of the pass phrase, when it goes out of scope.
    const ScopedWipe wipePassPhrase(request.passPhrase);
    bool shortPassPhrase = false;
    {
        PassPhraseReader reader(inFd);
        ByteString line;
        if (const auto failed =
                ReadAskedLine(reader, line,
                              {kPassPhrasePrompt,
                               //: What was asked, as "no %1", "the %1 is longer" and "cannot read the %1" name it.
                               QT_TRANSLATE_NOOP("Terminal", "pass phrase"),
                               //: The line the input ended before, as "the input ended before %2" names it.
                               QT_TRANSLATE_NOOP("Terminal", "the first line")},
                              err)) {
            return *failed;
        }
        shortPassPhrase = DecodePassPhrase(line, request.passPhrase) < kPassPhraseMinLength;
    }
    // Counts below 0 have no response of their own: stop the list at count 0.
    const std::uint32_t responses = std::min<std::uint32_t>(invocation.responses.value_or(1), invocation.count + 1);

    // A list gives away every count above its lowest, so the book judges and
    // keeps that one; no server asked for it, so it confirms nothing.
    CliSeedBook book(!invocation.noBook);
    const SeedBookChallenge challenge{invocation.method, SeedBookKey(CalculatedSeed(invocation.seed)),
                                      static_cast<std::int32_t>(invocation.count + 1 - responses),
                                      book.Check(request.passPhrase)};
    if (const auto refused = book.Judge(challenge, responses == 1, invocation.force, err)) {
        return *refused;
    }
    WarnAboutRfc2289(invocation.seed, shortPassPhrase, err);

    ChainInterrupt interrupt;
    ChainProgress progress(ProgressFd(invocation.quiet, errFd));
    OtpSeriesOptions options;
    options.responses = responses;
    options.sha1RfcOrder = invocation.sha1RfcOrder;
    options.observer = &progress;
    ResponsePrinter printer(invocation, out, progress);
    OtpSeriesResult result{OtpOutcome::Cancelled, {}};
    try {
        result = CalculateOtpSeries(request, options, printer);
    } catch (const std::bad_alloc&) {
        // The core wipes on the way out.
        progress.Erase();
        return Say(err, Tr("Terminal", "not enough memory"));
    }
    progress.Erase();
    if (ChainInterrupt::Pending()) {
        // Everything secret is wiped by now; what is printed stays printed.
        printer.Finish();
        interrupt.Deliver();
        return CliStatus::Failed;
    }
    if (printer.WriteFailed() || !printer.Finish()) {
        return Say(err, Tr("Terminal", "cannot write the result"));
    }
    if (result.outcome != OtpOutcome::Ok || printer.Printed() == 0) {
        return Say(err, Tr("Terminal", "the calculation failed"));
    }
    book.Answered(err);
    return CliStatus::Ok;
}
