#include "book/seed_book.h"

#include "core/otp.h"
#include "core/pbkdf2.h"
#include "book/seed_book_messages.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <system_error>
#include <tuple>
#include <unordered_map>

namespace {

constexpr std::string_view kHeader = "quillet-seed-book ";
constexpr std::int32_t kVersion = 2;
// Version 1 books are read as they stand: no start field, no "i" or "f".
constexpr std::int32_t kOldestVersion = 1;
constexpr std::string_view kSaltField = "salt ";
constexpr char kHexDigits[] = "0123456789abcdef";

std::int32_t CountOf(std::int32_t count) noexcept
{
    // The chain treats a count below 0 as 0: one pass.
    return std::max(count, 0);
}

std::string Escape(std::string_view field)
{
    if (field.empty())
        return "-";
    if (field == "-")
        return "%2D";
    std::string out;
    out.reserve(field.size());
    for (const char c : field) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b >= 0x7f || b == '%') {
            out += '%';
            out += "0123456789ABCDEF"[b >> 4];
            out += "0123456789ABCDEF"[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int HexValue(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view field)
{
    // Written fields are never empty: an empty one is two spaces in a row.
    if (field.empty())
        return std::nullopt;
    if (field == "-")
        return std::string();
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto b = static_cast<unsigned char>(field[i]);
        if (b == '%') {
            if (i + 2 >= field.size())
                return std::nullopt;
            const int high = HexValue(field[i + 1]);
            const int low = HexValue(field[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (b <= 0x20 || b >= 0x7f) {
            return std::nullopt;
        } else {
            out += field[i];
        }
    }
    return out;
}

template <class Int>
std::optional<Int> ParseDecimal(std::string_view text)
{
    // Digits only: from_chars would take a minus sign, and the book has no negative numbers.
    if (text.empty() || text.size() > 19
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::int32_t MethodOf(std::string_view name) noexcept
{
    for (std::int32_t i = 0; i < 4; ++i) {
        if (name == kOtpMethodNames[i])
            return i;
    }
    return -1;
}

/** The flags field: "-", or any of "c", "g", "i" in this order, or "f" alone. */
bool ParseFlags(std::string_view flags, std::int32_t version, SeedBookEntry& entry) noexcept
{
    if (flags == "-")
        return true;
    if (version >= 2 && flags == "f") {
        entry.forgotten = true;
        return true;
    }
    constexpr std::string_view kOrder = "cgi";
    std::size_t at = 0;
    for (const char flag : flags) {
        const std::size_t found = kOrder.find(flag, at);
        if (found == std::string_view::npos || (flag == 'i' && version < 2))
            return false;
        at = found + 1;
    }
    if (flags.empty())
        return false;
    entry.confirmed = flags.find('c') != std::string_view::npos;
    entry.givenAway = flags.find('g') != std::string_view::npos;
    entry.lowered = flags.find('i') != std::string_view::npos;
    return true;
}

std::optional<SeedBookEntry> ParseEntry(std::string_view line, std::int32_t version)
{
    const std::size_t want = version >= 2 ? 8 : 7;
    std::string_view fields[8];
    std::size_t n = 0;
    for (std::size_t start = 0;;) {
        const std::size_t space = line.find(' ', start);
        if (n == want)
            return std::nullopt;
        fields[n++] = line.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
        if (space == std::string_view::npos)
            break;
        start = space + 1;
    }
    if (n != want)
        return std::nullopt;
    SeedBookEntry entry;
    entry.method = MethodOf(fields[0]);
    auto seed = Unescape(fields[1]);
    const auto last = ParseDecimal<std::int32_t>(fields[2]);
    const auto when = ParseDecimal<std::int64_t>(fields[3]);
    auto userHost = Unescape(fields[6]);
    entry.hasCheck = fields[4] != "-";
    if (entry.method < 0 || !seed || !last || !when || !userHost || (entry.hasCheck && fields[4].size() != 4))
        return std::nullopt;
    std::uint32_t check = 0;
    for (const char c : entry.hasCheck ? fields[4] : std::string_view()) {
        const int digit = HexValue(c);
        if (digit < 0)
            return std::nullopt;
        check = check * 16 + std::uint32_t(digit);
    }
    if (!ParseFlags(fields[5], version, entry))
        return std::nullopt;
    // No check, nothing confirmed; a forgotten entry keeps nothing but its times.
    if ((!entry.hasCheck && entry.confirmed) || (entry.forgotten && entry.hasCheck))
        return std::nullopt;
    if (version >= 2) {
        const auto start = ParseDecimal<std::int64_t>(fields[7]);
        if (!start)
            return std::nullopt;
        entry.start = *start;
    }
    entry.seed = std::move(*seed);
    entry.last = *last;
    entry.when = *when;
    entry.userHost = std::move(*userHost);
    entry.check = static_cast<std::uint16_t>(check);
    return entry;
}

std::optional<SeedBookSalt> ParseSalt(std::string_view line)
{
    if (line.substr(0, kSaltField.size()) != kSaltField)
        return std::nullopt;
    line.remove_prefix(kSaltField.size());
    SeedBookSalt salt{};
    if (line.size() != 2 * salt.size())
        return std::nullopt;
    for (std::size_t i = 0; i < salt.size(); ++i) {
        const int high = HexValue(line[2 * i]);
        const int low = HexValue(line[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        salt[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return salt;
}

}  // namespace

const SeedBookEntry* SeedBook::Find(std::int32_t method, std::string_view seedKey) const noexcept
{
    for (const SeedBookEntry& entry : entries) {
        if (entry.method == method && entry.seed == seedKey && !entry.forgotten)
            return &entry;
    }
    return nullptr;
}

bool SeedBook::HasCheck(std::uint16_t check) const noexcept
{
    return std::any_of(entries.begin(), entries.end(),
                       [check](const SeedBookEntry& e) { return e.hasCheck && !e.forgotten && e.check == check; });
}

std::string SeedBookKey(std::u16string_view seed)
{
    std::string key;
    key.reserve(seed.size());
    for (const char16_t unit : seed) {
        // As the chain hashes it.
        key += static_cast<char>(LowerOtpSeedUnit(OtpUnitByte(unit)));
    }
    return key;
}

SeedBookSalt NewSeedBookSalt()
{
    std::random_device random;
    SeedBookSalt salt{};
    for (std::size_t i = 0; i < salt.size(); i += 4) {
        const std::uint32_t word = random();
        for (std::size_t j = 0; j < 4; ++j)
            salt[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    return salt;
}

std::uint16_t SeedBookCheck(const ByteString& passPhrase, const SeedBookSalt& salt, std::uint32_t iterations)
{
    std::uint8_t key[2];
    Pbkdf2HmacSha1(passPhrase.data(), passPhrase.size(), salt.data(), salt.size(), iterations, key, sizeof key);
    return static_cast<std::uint16_t>(key[0] << 8 | key[1]);
}

std::uint16_t SeedBookCheck(const ByteString& passPhrase, const SeedBookSalt& salt)
{
    return SeedBookCheck(passPhrase, salt, kSeedBookCheckIterations);
}

std::uint16_t SeedBookCheck(std::u16string_view passPhrase, const SeedBookSalt& salt)
{
    ByteString bytes;
    bytes.reserve(passPhrase.size());
    for (const char16_t unit : passPhrase)
        bytes.push_back(OtpUnitByte(unit));
    return SeedBookCheck(bytes, salt);
}

SeedBookVerdict JudgeSeedBook(const SeedBookEntry* entry, const SeedBookChallenge& challenge) noexcept
{
    SeedBookVerdict verdict;
    verdict.count = CountOf(challenge.count);
    verdict.lowCount = verdict.count <= kSeedBookLowCount;
    if (challenge.seed.size() > kSeedBookMaxSeed) {
        verdict.unrecorded = true;
        return verdict;
    }
    if (entry == nullptr || entry->forgotten)
        return verdict;
    verdict.known = true;
    verdict.last = entry->last;
    if (entry->hasCheck && challenge.hasCheck && entry->check != challenge.check) {
        // A typo on the first use must not lock the right pass phrase out: until
        // a lower count shows that the server took an answer, the same count
        // asked again may bring another check.
        if (!entry->confirmed && verdict.count == entry->last)
            verdict.replacesCheck = true;
        else
            verdict.checkFailed = true;
    }
    verdict.skipped = std::max<std::int64_t>(std::int64_t(entry->last) - 1 - verdict.count, 0);
    verdict.askSkipped = verdict.skipped > kSeedBookSkipLimit;
    verdict.aboveLast = verdict.count > entry->last;
    verdict.givenAway = entry->givenAway;
    // Had the import not lowered the count, this answer might have asked.
    verdict.importedLast = entry->lowered && !verdict.askSkipped && verdict.count < entry->last;
    return verdict;
}

void NoteSeedBookAnswer(SeedBookVerdict& verdict, bool forced) noexcept
{
    if (forced && verdict.askSkipped)
        verdict.givenAway = true;
}

SeedBookEntry RecordSeedBook(const SeedBookEntry* entry, const SeedBookAnswer& answer)
{
    const SeedBookChallenge& challenge = answer.challenge;
    const std::int32_t count = CountOf(challenge.count);
    if (entry == nullptr || entry->forgotten || answer.kind == SeedBookAnswerKind::Init) {
        SeedBookEntry fresh;
        // Started anew: by this answer, or at the forget before it. A first
        // answer starts nothing, so that a copy answered elsewhere meets it at
        // the same start and the lower count stands.
        if (answer.kind == SeedBookAnswerKind::Init)
            fresh.start = answer.now;
        else if (entry != nullptr)
            fresh.start = entry->start;
        fresh.method = challenge.method;
        fresh.seed = challenge.seed;
        fresh.last = count;
        fresh.when = answer.now;
        fresh.userHost = answer.userHost;
        fresh.check = challenge.hasCheck ? challenge.check : 0;
        fresh.hasCheck = challenge.hasCheck;
        return fresh;
    }
    const SeedBookVerdict verdict = JudgeSeedBook(entry, challenge);
    SeedBookEntry next = *entry;
    next.when = answer.now;
    // Not knowing where an answer went says nothing against where the last one went.
    if (!answer.userHost.empty())
        next.userHost = answer.userHost;
    if (!challenge.hasCheck) {
        // Nothing to compare: the entry keeps its check, confirmed or not.
    } else if (!entry->hasCheck) {
        next.check = challenge.check;
        next.hasCheck = true;
        next.confirmed = false;
    } else if (entry->check == challenge.check) {
        // A lower count that a server asked for shows that it took the answer
        // before it; a list's lower counts or a challenge Quillet offered itself show nothing.
        if (answer.serverAsked && count < entry->last)
            next.confirmed = true;
    } else if (verdict.replacesCheck || (answer.kind == SeedBookAnswerKind::Forced && !entry->confirmed)) {
        next.check = challenge.check;
        next.confirmed = false;
    }
    // Whatever the front end asked, an answer this far down has given the skipped logins away.
    if (verdict.askSkipped)
        next.givenAway = true;
    // A higher count never raises `last`: one prompt for a high count would
    // otherwise make every real login warn.
    next.last = std::min(entry->last, count);
    // An answer here below the imported count makes the count this device's own.
    if (count < entry->last)
        next.lowered = false;
    return next;
}

void MergeSeedBook(SeedBook& book, const SeedBookAnswer& answer)
{
    const SeedBookChallenge& challenge = answer.challenge;
    if (challenge.seed.size() > kSeedBookMaxSeed)
        return;
    auto it = std::find_if(book.entries.begin(), book.entries.end(), [&](const SeedBookEntry& e) {
        return e.method == challenge.method && e.seed == challenge.seed;
    });
    SeedBookEntry next = RecordSeedBook(it == book.entries.end() ? nullptr : &*it, answer);
    if (it != book.entries.end())
        book.entries.erase(it);
    book.entries.push_back(std::move(next));
    if (book.entries.size() > kSeedBookMaxEntries) {
        std::stable_sort(book.entries.begin(), book.entries.end(),
                         [](const SeedBookEntry& a, const SeedBookEntry& b) { return a.when < b.when; });
        book.entries.erase(book.entries.begin(),
                           book.entries.begin() + std::ptrdiff_t(book.entries.size() - kSeedBookMaxEntries));
    }
}

SeedBookEntry MergeSeedBookEntries(const SeedBookEntry& a, const SeedBookEntry& b)
{
    if (a.start != b.start)
        return a.start > b.start ? a : b;
    if (a.forgotten != b.forgotten) {
        // A forget starts the entry anew, later than the count it ends; an
        // answer after it inherits its start. So at one start the count came after.
        SeedBookEntry merged = a.forgotten ? b : a;
        merged.when = std::max(a.when, b.when);
        return merged;
    }
    // The lower count stands whole, with its own check; at the same count, the
    // confirmed check (else the later answer's), so that the order does not matter.
    const auto rank = [](const SeedBookEntry& e) {
        return std::make_tuple(-std::int64_t(e.last), e.confirmed, e.when, e.hasCheck, e.check, e.userHost, e.lowered);
    };
    SeedBookEntry merged = rank(a) >= rank(b) ? a : b;
    merged.givenAway = a.givenAway || b.givenAway;
    merged.when = std::max(a.when, b.when);
    return merged;
}

bool ForgetSeedBookEntry(SeedBook& book, std::int32_t method, std::string_view seedKey, std::int64_t now)
{
    auto it = std::find_if(book.entries.begin(), book.entries.end(), [&](const SeedBookEntry& e) {
        return e.method == method && e.seed == seedKey && !e.forgotten;
    });
    if (it == book.entries.end())
        return false;
    SeedBookEntry forgotten;
    forgotten.method = it->method;
    forgotten.seed = it->seed;
    forgotten.hasCheck = false;
    forgotten.forgotten = true;
    // Later than the start it ends, whatever the clock says.
    forgotten.start = std::max(now, it->start + 1);
    forgotten.when = now;
    book.entries.erase(it);
    book.entries.push_back(std::move(forgotten));
    return true;
}

SeedBookHost JudgeSeedBookHost(const SeedBookEntry* entry, std::string_view userHost) noexcept
{
    if (entry == nullptr || entry->forgotten)
        return SeedBookHost::New;
    if (userHost.empty() || entry->userHost.empty())
        return SeedBookHost::Unknown;
    return entry->userHost == userHost ? SeedBookHost::Same : SeedBookHost::Other;
}

SeedBookText ParseSeedBook(std::string_view text, const SeedBookSalt& newSalt)
{
    SeedBookText result;
    result.book.salt = newSalt;
    if (text.empty())
        return result;

    std::vector<std::string_view> lines;
    std::size_t cut = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            cut = 1;  // a last line without its newline was cut short
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }

    // The header: a later version is left alone; anything else unreadable loses the book.
    if (!lines.empty() && lines[0].substr(0, kHeader.size()) == kHeader) {
        const auto version = ParseDecimal<std::int32_t>(lines[0].substr(kHeader.size()));
        if (version && *version > kVersion) {
            result.status = SeedBookText::Status::TooNew;
            return result;
        }
    }
    std::int32_t version = 0;
    if (!lines.empty() && lines[0].substr(0, kHeader.size()) == kHeader) {
        const auto number = ParseDecimal<std::int32_t>(lines[0].substr(kHeader.size()));
        if (number && *number >= kOldestVersion && *number <= kVersion
            && lines[0].size() == kHeader.size() + std::to_string(*number).size())
            version = *number;
    }
    if (version == 0) {
        result.status = SeedBookText::Status::Damaged;
        result.dropped = lines.size() + cut;
        return result;
    }
    const std::optional<SeedBookSalt> salt = lines.size() >= 2 ? ParseSalt(lines[1]) : std::nullopt;
    // The lowest counts do not hang on the salt: under a damaged one they are
    // kept, each without its check, and the next answers bring checks with a new salt.
    std::size_t first = 2;
    result.dropped = cut;
    if (salt) {
        result.fresh = false;
        result.book.salt = *salt;
    } else {
        // A salt line that is there but unreadable is dropped; one that is simply
        // missing (an entry in its place) or cut short is counted once too.
        first = 1;
        if (lines.size() >= 2 || cut == 0)
            ++result.dropped;
    }
    // One index for the whole read: a book of many lines must not read in quadratic time.
    std::unordered_map<std::string, std::size_t> index;
    index.reserve(lines.size());
    for (std::size_t i = first; i < lines.size(); ++i) {
        std::optional<SeedBookEntry> entry = ParseEntry(lines[i], version);
        if (!entry) {
            // The salt's own line, when it was there, is counted above already.
            if (salt || i != 1)
                ++result.dropped;
            continue;
        }
        if (!salt) {
            entry->hasCheck = false;
            entry->check = 0;
            entry->confirmed = false;
        }
        std::string key(1, static_cast<char>('0' + entry->method));
        key += entry->seed;
        const auto [at, added] = index.try_emplace(std::move(key), result.book.entries.size());
        if (added) {
            result.book.entries.push_back(std::move(*entry));
            continue;
        }
        // Two lines for one seed: the book's promise is the lowest count, so they
        // meet as two copies do.
        ++result.dropped;
        SeedBookEntry& kept = result.book.entries[at->second];
        kept = MergeSeedBookEntries(kept, *entry);
    }
    if (result.dropped != 0)
        result.status = SeedBookText::Status::Damaged;
    return result;
}

std::string FormatSeedBook(const SeedBook& book)
{
    std::string text(kHeader);
    text += std::to_string(kVersion);
    text += '\n';
    text += kSaltField;
    for (const std::uint8_t b : book.salt) {
        text += kHexDigits[b >> 4];
        text += kHexDigits[b & 15];
    }
    text += '\n';
    for (const SeedBookEntry& entry : book.entries) {
        if (entry.method < 0 || entry.method > 3)
            continue;
        text += kOtpMethodNames[entry.method];
        text += ' ';
        text += Escape(entry.seed);
        text += ' ';
        text += std::to_string(std::max(entry.last, 0));
        text += ' ';
        text += std::to_string(std::max<std::int64_t>(entry.when, 0));
        text += ' ';
        if (entry.hasCheck) {
            for (int shift = 12; shift >= 0; shift -= 4)
                text += kHexDigits[(entry.check >> shift) & 15];
        } else {
            text += '-';
        }
        text += ' ';
        std::string flags;
        if (entry.forgotten) {
            flags = "f";
        } else {
            if (entry.confirmed && entry.hasCheck)
                flags += 'c';
            if (entry.givenAway)
                flags += 'g';
            if (entry.lowered)
                flags += 'i';
        }
        text += flags.empty() ? "-" : flags;
        text += ' ';
        text += Escape(entry.userHost);
        text += ' ';
        text += std::to_string(std::max<std::int64_t>(entry.start, 0));
        text += '\n';
    }
    return text;
}

std::vector<std::string> SeedBookQuestions(const SeedBookVerdict& verdict)
{
    std::vector<std::string> questions;
    if (verdict.checkFailed)
        questions.emplace_back(kSeedBookCheckFailedMessage);
    if (verdict.askSkipped) {
        questions.push_back(FormatSeedBookMessage(
            kSeedBookSkippedMessage,
            {std::to_string(verdict.count), std::to_string(verdict.last), std::to_string(verdict.skipped)}));
    }
    return questions;
}

std::vector<std::string> SeedBookNotes(const SeedBookVerdict& verdict)
{
    std::vector<std::string> notes;
    if (verdict.givenAway)
        notes.emplace_back(kSeedBookGivenAwayMessage);
    if (verdict.lowCount)
        notes.push_back(FormatSeedBookMessage(kSeedBookLowCountMessage, {std::to_string(verdict.count)}));
    if (verdict.aboveLast) {
        notes.push_back(FormatSeedBookMessage(kSeedBookAboveLastMessage,
                                              {std::to_string(verdict.count), std::to_string(verdict.last)}));
    }
    if (verdict.unrecorded)
        notes.emplace_back(kSeedBookLongSeedMessage);
    if (verdict.importedLast)
        notes.push_back(FormatSeedBookMessage(kSeedBookImportedCountMessage, {std::to_string(verdict.last)}));
    return notes;
}

std::string FormatSeedBookMessage(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = std::size_t(text[i + 1] - '1');
            if (index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
