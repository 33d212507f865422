#include "cli/book.h"

#include "cli/output.h"
#include "book/seed_book_messages.h"
#include "core/placeholders.h"
#include "terminal/translation.h"

#include <ctime>
#include <string_view>

namespace {

// The warnings of a sync tool's copies, which the window leaves in English: marked
// here, in the context of the seed book's other texts, where TrSeedBook finds them.
//: %1 the copy's path.
constexpr const char* kCopyUnsafe = QT_TRANSLATE_NOOP(
    "CPendraView",
    "The copy %1 of the seed book is not merged: it is not owned by you, is writable by others or is a link.");
//: %1 the copy's path.
constexpr const char* kCopyOtherSalt = QT_TRANSLATE_NOOP(
    "CPendraView", "The copy %1 of the seed book is not merged: it belongs to another seed book (another salt).");
static_assert(std::string_view(kCopyUnsafe) == kSeedBookCopyUnsafeMessage);
static_assert(std::string_view(kCopyOtherSalt) == kSeedBookCopyOtherSaltMessage);

}  // namespace

CliSeedBook::CliSeedBook(bool on) : m_on(on)
{
    if (m_on) {
        m_folder = DefaultSeedBookFolder();
        m_load = LoadSeedBookFile(m_folder);
    }
}

std::uint16_t CliSeedBook::Check(std::u16string_view passPhrase) const
{
    return m_on ? SeedBookCheck(passPhrase, m_load.book.salt) : 0;
}

std::optional<CliStatus> CliSeedBook::Judge(const SeedBookChallenge& challenge, bool serverAsked, bool force,
                                            std::ostream& err)
{
    if (!m_on) {
        // Running out needs no book: the low-count note alone.
        m_verdict = JudgeSeedBook(nullptr, challenge);
        m_verdict.unrecorded = false;
        return std::nullopt;
    }
    m_verdict = JudgeSeedBook(m_load.book.Find(challenge.method, challenge.seed), challenge);
    if (m_verdict.Asks() && !force) {
        // One line, the reasons and the way on; nothing else, not even the
        // book's own warning, so that a script sees exactly why.
        std::string line;
        for (const std::string& question : SeedBookQuestions(m_verdict, TrSeedBook)) {
            line += question;
            line += ' ';
        }
        line += Tr("Terminal", "Use --force to answer anyway.");
        return Say(err, line, CliStatus::BadInput);
    }
    m_forced = m_verdict.Asks();
    const SeedBookAnswerKind kind = m_forced ? SeedBookAnswerKind::Forced : SeedBookAnswerKind::Plain;
    m_answers.push_back({challenge, kind, std::string(), 0, serverAsked});
    return std::nullopt;
}

void CliSeedBook::AlsoRecord(const SeedBookChallenge& challenge, SeedBookAnswerKind kind)
{
    if (m_on) {
        m_answers.push_back({challenge, kind, std::string(), 0});
    }
}

void CliSeedBook::Answered(std::ostream& err, bool notes)
{
    if (notes) {
        NoteSeedBookAnswer(m_verdict, m_forced);
        for (const std::string& note : SeedBookNotes(m_verdict, TrSeedBook)) {
            //: %1 a note of the seed book's.
            Say(err, FillPlaceholders(Tr("Terminal", "note: %1"), {note}));
        }
    }
    if (!m_on) {
        return;
    }
    std::string warning = m_load.warning;
    for (SeedBookAnswer& answer : m_answers) {
        answer.now = static_cast<std::int64_t>(std::time(nullptr));
        std::string failed = RecordSeedBookFile(m_folder, answer, m_load.book.salt);
        if (warning.empty()) {
            warning = std::move(failed);
        }
    }
    m_answers.clear();
    if (!warning.empty()) {
        //: %1 what went wrong.
        Say(err,
            FillPlaceholders(Tr("Terminal", "warning: %1"),
                             {Printable(TranslateSeedBookWarning(warning, TrSeedBook))}));
    }
}
