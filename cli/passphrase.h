#pragma once

// quillet-cli's asking for a pass-phrase line, and what it says when the read fails.

#include "cli/cli.h"
#include "terminal/passphrase_reader.h"

#include <optional>
#include <ostream>
#include <string_view>

/** A pass-phrase line as quillet-cli asks for it, and names it when the read fails. */
struct PassPhraseAsk {
    // In English, marked for translation: ReadAskedLine translates them.
    std::string_view prompt;
    std::string_view what;       // "pass phrase", "new pass phrase"
    std::string_view lineIsWho;  // the line the input ended before: "the first line", "its line"
};

/** Reads the asked line into `line`; when that fails, says so in one line and gives the status. */
[[nodiscard]] std::optional<CliStatus> ReadAskedLine(PassPhraseReader& reader, ByteString& line,
                                                     const PassPhraseAsk& ask, std::ostream& err);
