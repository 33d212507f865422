// The option table against what is built from it by hand: the bash completion
// offers exactly its words and waits for a value after exactly the options that
// take one, and --help lays each option out in its columns.

#include "cli/arguments.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

/** The completion's offer for "quillet-cli -", then "WORD=LETTER" for each word, from bash itself. */
std::string AskCompletion(const std::set<std::string>& words)
{
    // bash-completion's own _init_completion is not needed for a plain word: a
    // stand-in sets what it would. The script holds no single quote.
    std::string command =
        "bash -c '"
        "source \"$1\"; shift; "
        "_init_completion() { words=(\"${COMP_WORDS[@]}\"); cword=$COMP_CWORD; "
        "cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}; split=false; }; "
        "COMP_WORDS=(quillet-cli -); COMP_CWORD=1; COMPREPLY=(); _quillet_cli; "
        "printf \"%s\\n\" \"${COMPREPLY[@]}\"; echo ::; "
        "for w; do echo \"$w=$(_quillet_cli_wants_value \"$w\")\"; done"
        "' _ \"" QUILLET_BASH_COMPLETION "\"";
    for (const std::string& word : words) {
        command += ' ' + word;
    }
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
            output.append(buffer, got);
        }
        pclose(pipe);
    }
    return output;
}

TEST(CliOptionTable, BashCompletionKnowsEveryOptionAndItsValue)
{
    std::set<std::string> words{"--"};
    std::map<std::string, bool> takesValue;
    for (const CliOption& option : CliOptions()) {
        const std::string longWord = "--" + std::string(option.longName);
        words.insert(longWord);
        takesValue[longWord] = !option.value.empty();
        if (option.shortName != '\0') {
            const std::string shortWord{'-', option.shortName};
            words.insert(shortWord);
            takesValue[shortWord] = !option.value.empty();
        }
    }

    std::istringstream lines(AskCompletion(words));
    std::set<std::string> offered;
    std::string line;
    while (std::getline(lines, line) && line != "::") {
        offered.insert(line);
    }
    EXPECT_EQ(offered, words);
    std::size_t asked = 0;
    while (std::getline(lines, line)) {
        const std::size_t equals = line.find('=', 1);
        ASSERT_NE(equals, std::string::npos) << line;
        const std::string word = line.substr(0, equals);
        EXPECT_EQ(equals + 1 < line.size(), takesValue[word]) << word;
        ++asked;
    }
    EXPECT_EQ(asked, takesValue.size());
}

TEST(CliOptionTable, HelpPutsEachOptionInItsColumns)
{
    const std::string usage = CliUsage();
    for (const char* row : {"\n  -m, --method NAME     the same as METHOD\n",
                            "\n      --new-method NAME with --init: the new method (default: METHOD)\n",
                            "\n      --new-seed SEED   with --init: the new seed, 1 to 16 letters and digits\n"
                            "                        (default: a fresh random one)\n"
                            "  -h, --help            print this help and exit\n"}) {
        EXPECT_NE(usage.find(row), std::string::npos) << row;
    }
}

}  // namespace
