#include "terminal/question.h"

#include "core/placeholders.h"
#include "terminal/passphrase_reader.h"
#include "terminal/translation.h"
#include "terminal/write_all.h"

#include <string>

namespace {

//: The short yes word, as in "(y/N, typing hidden)": typed alone, it answers yes. Lower case, one word.
constexpr const char* kYesLetter = QT_TRANSLATE_NOOP("Terminal", "y");
//: The yes word: typed alone, it answers yes, and it is said back when the answer is yes. Lower case, one word.
constexpr const char* kYesWord = QT_TRANSLATE_NOOP("Terminal", "yes");

char AsciiUpper(char c) noexcept
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/** `word` as typed, with its first letter in upper case, or all in upper case; by ASCII's rules alone. */
bool IsWord(std::string_view typed, std::string_view word) noexcept
{
    if (typed.size() != word.size() || word.empty()) {
        return false;
    }
    bool asIs = true;
    bool first = true;
    bool upper = true;
    for (std::size_t i = 0; i < word.size(); ++i) {
        asIs = asIs && typed[i] == word[i];
        first = first && typed[i] == (i == 0 ? AsciiUpper(word[i]) : word[i]);
        upper = upper && typed[i] == AsciiUpper(word[i]);
    }
    return asIs || first || upper;
}

}  // namespace

bool IsYesAnswer(const ByteString& answer)
{
    const std::string_view typed(reinterpret_cast<const char*>(answer.data()), answer.size());
    for (const char* word : {kYesLetter, kYesWord}) {
        if (IsWord(typed, word) || IsWord(typed, Tr("Terminal", word))) {
            return true;
        }
    }
    return false;
}

bool AskYesNo(int tty, std::string_view question, std::string_view declined)
{
    ByteString answer;
    bool yes = false;
    {
        PassPhraseReader reader(tty);
        //: %1 the question. "y" is the short yes word, "N" says that anything else is no.
        const std::string prompt = FillPlaceholders(Tr("Terminal", "%1 (y/N, typing hidden)"), {question}) + ' ';
        yes = reader.Read(answer, prompt) == PassPhraseRead::Ok && IsYesAnswer(answer);
    }
    WipeSpaces(answer);
    ::WriteAll(tty, yes ? std::string(Tr("Terminal", kYesWord)) + '\n' : std::string(declined));
    return yes;
}
