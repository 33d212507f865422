/*
 * Answers the helper's book questions from the seed book file in m_folder, which Loaded() reads on
 * first need and keeps for the run. QuestionFor judges the host before a pass phrase is typed.
 * JudgePassPhrase adds the salted check and remembers that challenge in m_judged, and Answered
 * records the answer, reusing that check only for the same challenge. Warnings from loading and
 * recording pass through Warn, which keeps the first, and TakeWarning hands it out once.
 */
#include "askpass/seed_book_askpass.h"

#include "book/seed_book_file.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace askpass {

namespace {

SeedBookChallenge ChallengeOf(const AnswerTarget& target)
{
    SeedBookChallenge challenge;
    challenge.method = target.method;
    // The seed is keyed with SeedBookKey so that lookups and records agree; hasCheck stays false
    // until JudgePassPhrase computes one.
    challenge.seed = SeedBookKey(target.seed.toStdU16String());
    challenge.count = target.count;
    challenge.hasCheck = false;
    return challenge;
}

}  // namespace

SeedBookAskpass::SeedBookAskpass(std::string folder, bool remember) : m_folder(std::move(folder)), m_remember(remember)
{}

const SeedBook& SeedBookAskpass::Loaded()
{
    // Read only on the first call; every later call reuses m_book and never reads the file again.
    if (!m_book) {
        SeedBookLoad load = LoadSeedBookFile(m_folder);
        Warn(std::move(load.warning));
        m_book = std::move(load.book);
    }
    return *m_book;
}

void SeedBookAskpass::Warn(std::string warning)
{
    // Only the first warning is kept, and none at all once TakeWarning has returned a non-empty
    // one.
    if (m_warning.empty() && !m_warned) {
        m_warning = std::move(warning);
    }
}

BookQuestion SeedBookAskpass::QuestionFor(const AnswerTarget& target, QString& otherHost)
{
    if (!m_remember) {
        return BookQuestion::None;
    }
    const SeedBookChallenge challenge = ChallengeOf(target);
    const SeedBookEntry* entry = Loaded().Find(challenge.method, challenge.seed);
    switch (JudgeSeedBookHost(entry, target.userHost.toStdString())) {
    case SeedBookHost::New:
        // A seed the book has never seen is questioned only at a low count, such as 3 when
        // kSeedBookLowCount is at least 3; otherwise it passes silently.
        return target.count <= kSeedBookLowCount ? BookQuestion::UnknownSeedLowCount : BookQuestion::None;
    case SeedBookHost::Same:
        return BookQuestion::None;
    case SeedBookHost::Other:
        otherHost = QString::fromStdString(entry->userHost);
        return BookQuestion::AnsweredForAnotherHost;
    case SeedBookHost::Unknown:
        // Unknown leaves the switch and ends as AnsweredWithoutHost below.
        break;
    }
    return BookQuestion::AnsweredWithoutHost;
}

SeedBookVerdict SeedBookAskpass::JudgePassPhrase(const AnswerTarget& target, std::u16string_view passPhrase)
{
    SeedBookChallenge challenge = ChallengeOf(target);
    if (!m_remember) {
        // Running out needs no book.
        return JudgeSeedBook(nullptr, challenge);
    }
    const SeedBook& book = Loaded();
    challenge.check = SeedBookCheck(passPhrase, book.salt);
    challenge.hasCheck = true;
    m_judged = challenge;
    return JudgeSeedBook(book.Find(challenge.method, challenge.seed), challenge);
}

void SeedBookAskpass::Answered(const AnswerTarget& target, bool forced)
{
    // Nothing is recorded unless an earlier call loaded the book, since the record needs its salt.
    if (!m_remember || !m_book) {
        return;
    }
    SeedBookChallenge challenge = ChallengeOf(target);
    // The check goes with the challenge it was made for, never with another.
    if (m_judged && m_judged->method == challenge.method && m_judged->seed == challenge.seed
        && m_judged->count == challenge.count) {
        // A stale m_judged, say for count 498 when 497 is answered, is dropped and the record goes
        // without a check.
        challenge = *m_judged;
    }
    const SeedBookAnswer answer{challenge, forced ? SeedBookAnswerKind::Forced : SeedBookAnswerKind::Plain,
                                target.userHost.toStdString(), static_cast<std::int64_t>(std::time(nullptr)), true};
    Warn(RecordSeedBookFile(m_folder, answer, m_book->salt));
}

bool SeedBookAskpass::LooksLikePassPhrase(const QString& typed)
{
    if (!m_remember || typed.isEmpty()) {
        return false;
    }
    const SeedBook& book = Loaded();
    const bool anyCheck =
        std::any_of(book.entries.begin(), book.entries.end(), [](const SeedBookEntry& e) { return e.hasCheck; });
    // No check to match: the slow check is not worth its tenth of a second.
    if (!anyCheck) {
        return false;
    }
    const std::u16string_view text(reinterpret_cast<const char16_t*>(typed.utf16()),
                                   static_cast<std::size_t>(typed.size()));
    return book.HasCheck(SeedBookCheck(text, book.salt));
}

std::string SeedBookAskpass::TakeWarning()
{
    if (m_warned) {
        return {};
    }
    // m_warned is set only when a warning is actually returned, so an empty take still lets later
    // warnings be kept.
    m_warned = !m_warning.empty();
    return std::exchange(m_warning, {});
}

}  // namespace askpass
