// The helper without a display: the same questions on the terminal, in the
// user's language by gettext (terminal/translation.h), as quillet-cli asks them.

#include "askpass/answer.h"
#include "askpass/flows.h"
#include "core/challenge.h"
#include "core/placeholders.h"
#include "book/seed_book_messages.h"
#include "terminal/passphrase_reader.h"
#include "terminal/question.h"
#include "terminal/translation.h"
#include "terminal/write_all.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace askpass {

namespace {

void Say(int tty, std::string_view text) noexcept
{
    ::WriteAll(tty, text);
}

void SayText(int tty, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    Say(tty, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

/** "Quillet: " and one of the terminal's texts, on a line of its own. */
void SayLine(int tty, std::string_view prefix, std::string_view text)
{
    Say(tty, std::string(prefix) + std::string(text) + '\n');
}

/** The server's text, escaped, with the user@host on a line of its own before it. */
void ShowPrompt(int tty, const Prompt& prompt)
{
    if (prompt.hostUnknown) {
        SayLine(tty, "Quillet: ", Tr("Terminal", "for an unknown host (only OpenSSH 8.5 or later names it)"));
    } else if (!prompt.userHost.isEmpty()) {
        //: %1 the user@host the answer goes to.
        SayLine(tty, "Quillet: ",
                FillPlaceholders(Tr("Terminal", "for %1"), {EscapeForDisplay(prompt.userHost).toStdString()}));
    }
    QString text = EscapeForDisplay(prompt.text);
    while (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    if (!text.isEmpty()) {
        SayLine(tty, "", Tr("Terminal", "The server's prompt:"));
        SayText(tty, text + QLatin1Char('\n'));
    }
}

/** A line typed with echo on, for answers that are no secret; empty when the input ended. */
std::string ReadVisibleLine(int tty)
{
    std::string line;
    char c = 0;
    for (;;) {
        const ssize_t got = read(tty, &c, 1);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0 || c == '\n' || line.size() > 4096) {
            break;
        }
        line.push_back(c);
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    return line;
}

/**
 * quillet-cli's reading: echo off first, then the question (on /dev/tty, which
 * `tty` is), so nothing typed at once can be echoed or flushed away.
 */
bool ReadSecretLine(int tty, std::string_view question, ByteString& line)
{
    PassPhraseReader reader(tty);
    return reader.Read(line, question) == PassPhraseRead::Ok;
}

//: Said back when a question is answered with anything but yes.
constexpr const char* kNothingSent = QT_TRANSLATE_NOOP("Terminal", "no: nothing was sent");

/** Answer anyway? in the user's language; anything but yes sends nothing. */
bool AnswerAnyway(int tty)
{
    return AskYesNo(tty, Tr("Terminal", "Answer anyway?"), std::string(Tr("Terminal", kNothingSent)) + '\n');
}

/** The book's question, if it has one; true when the answer may go. */
bool PassBookQuestion(int tty, const AnswerTarget& target)
{
    IAskpassBook* book = Book();
    if (book == nullptr) {
        return true;
    }
    QString otherHost;
    std::string text;
    const std::string userHost = target.userHost.isEmpty()
        ? std::string(Tr("Askpass", "(ssh named no user@host)"))
        : EscapeForDisplay(target.userHost).toStdString();
    switch (book->QuestionFor(target, otherHost)) {
    case BookQuestion::None:
        return true;
    case BookQuestion::AnsweredForAnotherHost:
        text = FormatSeedBookMessage(Tr(kAskpassContext, kSeedBookOtherHostMessage),
                                     {EscapeForDisplay(otherHost).toStdString(), userHost});
        break;
    case BookQuestion::AnsweredWithoutHost:
        text = Tr(kAskpassContext, kSeedBookUnknownHostMessage);
        break;
    case BookQuestion::UnknownSeedLowCount:
        text = FormatSeedBookMessage(Tr(kAskpassContext, kSeedBookNewLowCountMessage), {std::to_string(target.count)});
        break;
    }
    Say(tty, text + "\n");
    return AnswerAnyway(tty);
}

/** The pass phrase with echo off, then the answer on `out`. */
int AnswerChallenge(int tty, int out, const AnswerTarget& target, const QString& challenge, const QString& described)
{
    if (!PassBookQuestion(tty, target)) {
        return 1;
    }
    ByteString line;
    //: %1 the challenge and where the answer goes.
    if (!ReadSecretLine(tty, FillPlaceholders(Tr("Terminal", "Pass phrase for %1: "), {described.toStdString()}),
                        line)) {
        return 1;
    }
    std::u16string passPhrase;
    const ScopedWipe wipePassPhrase(passPhrase);
    passPhrase.reserve(line.size());
    DecodeUtf8(line, passPhrase);
    WipeSpaces(line);
    // The book's questions on the pass phrase, before the calculation wipes it: quillet-cli's, asked here.
    SeedBookVerdict verdict;
    bool forced = false;
    if (IAskpassBook* book = Book()) {
        verdict = book->JudgePassPhrase(target, passPhrase);
        if (verdict.Asks()) {
            for (const std::string& question : SeedBookQuestions(verdict, TrSeedBook)) {
                Say(tty, question + "\n");
            }
            if (!AnswerAnyway(tty)) {
                return 1;
            }
            forced = true;
        }
    }
    ByteString answer;
    if (ComputeAnswer(target.method, challenge, passPhrase, nullptr, answer) != OtpOutcome::Ok) {
        SayLine(tty, "quillet-askpass: ", Tr("Terminal", "the challenge cannot be answered"));
        return 1;
    }
    if (!WriteAll(out, answer)) {
        return 1;
    }
    if (IAskpassBook* book = Book()) {
        book->Answered(target, forced);
        NoteSeedBookAnswer(verdict, forced);
        for (const std::string& note : SeedBookNotes(verdict, TrSeedBook)) {
            SayLine(tty, "quillet-askpass: ", note);
        }
    }
    return 0;
}

}  // namespace

int RunTerminal(const Prompt& prompt, PromptMode mode, int tty, int out)
{
    if (prompt.kind == Prompt::Kind::Refused) {
        // The refusal's English text is the dialog's, marked in askpass/prompt.cpp.
        const QByteArray refusal = prompt.refusal.toLatin1();
        SayLine(tty, "quillet-askpass: ",
                std::string(Tr(kAskpassContext, refusal.constData())) + ' '
                    + Tr("Askpass", "Nothing was answered."));
        return 1;
    }
    ShowPrompt(tty, prompt);
    if (mode == PromptMode::Confirm) {
        const std::string question = Tr("Terminal", "Allow?");
        //: Said back when the question is answered with anything but yes.
        return AskYesNo(tty, question, std::string(Tr("Terminal", "no")) + '\n') ? 0 : 1;
    }
    if (mode == PromptMode::Notice) {
        return 0;
    }

    switch (prompt.kind) {
    case Prompt::Kind::Challenge:
        return AnswerChallenge(tty, out, {prompt.userHost, prompt.method, prompt.count, prompt.seed}, prompt.challenge,
                               DescribeChallenge(prompt));
    case Prompt::Kind::Lookalike: {
        // Never the plain field: the text typed would go to the server as it stands.
        //: Keep "otp-md5 498 lo1052": it is what a server shows.
        Say(tty,
            Tr("Terminal",
               "No challenge in this prompt; it may be shown above on the terminal.\n"
               "Challenge, as the server shows it (such as otp-md5 498 lo1052): "));
        const std::string typed = ReadVisibleLine(tty);
        const std::u16string wide =
            QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())).toStdU16String();
        const std::vector<OtpServerLine> lines = FindOtpServerLines(wide);
        if (lines.size() != 1) {
            SayLine(tty, "quillet-askpass: ", Tr("Terminal", "that is not one challenge such as otp-md5 498 lo1052"));
            return 1;
        }
        Prompt typedPrompt = prompt;
        typedPrompt.method = lines.front().method;
        typedPrompt.challenge = QString::fromStdU16String(lines.front().challenge);
        const std::optional<OtpChallenge> parsed = ParseOtpChallenge(lines.front().challenge);
        if (!parsed) {
            SayLine(tty, "quillet-askpass: ", Tr("Terminal", "the challenge cannot be answered"));
            return 1;
        }
        const AnswerTarget target{prompt.userHost, typedPrompt.method, parsed->count,
                                  QString::fromStdU16String(parsed->seed)};
        return AnswerChallenge(tty, out, target, typedPrompt.challenge, DescribeChallenge(typedPrompt));
    }
    case Prompt::Kind::Plain:
    case Prompt::Kind::Refused:
        break;
    }

    // A plain prompt: what is typed goes to the host as it stands.
    ByteString line;
    std::string question = Tr("Terminal", "Text for the server, sent as typed: ");
    if (!prompt.userHost.isEmpty()) {
        //: %1 the user@host the text goes to.
        question = FillPlaceholders(Tr("Terminal", "Text for %1, sent as typed: "),
                                    {EscapeForDisplay(prompt.userHost).toStdString()});
    }
    if (!ReadSecretLine(tty, question, line)) {
        return 1;
    }
    if (IAskpassBook* book = Book()) {
        std::u16string wide;
        const ScopedWipe wipeWide(wide);
        wide.reserve(line.size());
        DecodeUtf8(line, wide);
        QString asQt = QString::fromStdU16String(wide);
        const bool refused = book->LooksLikePassPhrase(asQt);
        WipeIfSole(asQt);
        if (refused) {
            WipeSpaces(line);
            SayLine(tty, "quillet-askpass: ",
                    Tr("Terminal", "this looks like the one-time-password pass phrase; it was not sent"));
            return 1;
        }
    }
    line.push_back('\n');
    const bool sent = WriteAll(out, line);
    WipeSpaces(line);
    return sent ? 0 : 1;
}

}  // namespace askpass
