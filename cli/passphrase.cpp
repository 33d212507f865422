#include "cli/passphrase.h"

#include "cli/output.h"

std::optional<CliStatus> ReadAskedLine(PassPhraseReader& reader, ByteString& line, const PassPhraseAsk& ask,
                                       std::ostream& err)
{
    switch (reader.Read(line, ask.prompt)) {
    case PassPhraseRead::Ok:
        return std::nullopt;
    case PassPhraseRead::NoInput:
        err << kProgram << ": no " << ask.what << ": the input ended before " << ask.lineIsWho << '\n';
        return CliStatus::BadInput;
    case PassPhraseRead::TooLong:
        err << kProgram << ": the " << ask.what << " is longer than " << kPassPhraseMaxBytes << " bytes\n";
        return CliStatus::BadInput;
    case PassPhraseRead::Failed:
        break;
    }
    err << kProgram << ": cannot read the " << ask.what << '\n';
    return CliStatus::Failed;
}
