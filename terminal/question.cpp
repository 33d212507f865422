#include "terminal/question.h"

#include "terminal/passphrase_reader.h"
#include "terminal/write_all.h"

#include <string>

bool IsYesAnswer(const ByteString& answer) noexcept
{
    const std::string_view word(reinterpret_cast<const char*>(answer.data()), answer.size());
    return word == "y" || word == "Y" || word == "yes" || word == "Yes" || word == "YES";
}

bool AskYesNo(int tty, std::string_view question, std::string_view declined)
{
    ByteString answer;
    bool yes = false;
    {
        PassPhraseReader reader(tty);
        yes = reader.Read(answer, std::string(question) + " (y/N, typing hidden) ") == PassPhraseRead::Ok
            && IsYesAnswer(answer);
    }
    WipeSpaces(answer);
    ::WriteAll(tty, yes ? std::string_view("yes\n") : declined);
    return yes;
}
