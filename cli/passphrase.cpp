#include "cli/passphrase.h"

#include "cli/output.h"
#include "core/placeholders.h"

#include <string>

std::optional<CliStatus> ReadAskedLine(PassPhraseReader& reader, ByteString& line, const PassPhraseAsk& ask,
                                       std::ostream& err)
{
    const std::string_view what = Tr("Terminal", ask.what);
    switch (reader.Read(line, Tr("Terminal", ask.prompt))) {
    case PassPhraseRead::Ok:
        return std::nullopt;
    case PassPhraseRead::NoInput:
        //: %1 what was asked ("pass phrase"), %2 the line the input ended before ("the first line").
        Say(err,
            FillPlaceholders(Tr("Terminal", "no %1: the input ended before %2"),
                             {what, Tr("Terminal", ask.lineIsWho)}));
        return CliStatus::BadInput;
    case PassPhraseRead::TooLong:
        //: %1 what was asked ("pass phrase"), %2 the most bytes it may have.
        Say(err,
            FillPlaceholders(Tr("Terminal", "the %1 is longer than %2 bytes"),
                             {what, std::to_string(kPassPhraseMaxBytes)}));
        return CliStatus::BadInput;
    case PassPhraseRead::Failed:
        break;
    }
    //: %1 what was asked ("pass phrase").
    Say(err, FillPlaceholders(Tr("Terminal", "cannot read the %1"), {what}));
    return CliStatus::Failed;
}
