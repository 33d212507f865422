/*
 * Turns a seed book into text lines drawn from QR's alphanumeric set, reads such lines back, and
 * merges what they carry into a book. ExportSeedBook writes each entry through EncodeEntry and
 * packs entries behind a shared head until a line would pass kSeedBookTransferLineMax.
 * ParseSeedBookTransfer finds each marker line and checks its version and optional salt. It
 * decodes every entry with DecodeEntry and keeps a line only if all its entries pass; copies of
 * one method and seed are merged with MergeSeedBookEntries. ImportSeedBook applies such a transfer
 * to a copy of a book and records each change, which DescribeSeedBookChange words for the user.
 */
#include "book/seed_book_transfer.h"

#include "core/otp.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <system_error>
#include <tuple>
#include <utility>

namespace {

// The reader finds this marker anywhere in a line; the writer follows it with kVersion, as in
// "QUILLET-SEEDS:1".
constexpr std::string_view kMarker = "QUILLET-SEEDS:";
constexpr std::int32_t kVersion = 1;
constexpr std::string_view kSaltField = "SALT:";
// Indexed by SeedBookEntry::method: a method from 0 to 3 is written as the name at that index, and
// the reader takes the index of the name it finds.
constexpr std::string_view kMethods[] = {"MD4", "MD5", "SHA1", "RMD160"};
// Upper-case digits for writing; HexDigitValue reads either case.
constexpr char kHex[] = "0123456789ABCDEF";

/** Seeds and hosts in QR's alphanumeric set; see the header. */
std::string Encode(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    // Example: "User@Host" becomes "%55SER%40%48OST". Upper-case letters and "@" are escaped so
    // that Decode, which lowers every bare A-Z, brings back the original bytes.
    for (const char c : field) {
        // Read as unsigned so that b >> 4 of a byte at or above 0x80 still indexes 0 to 15.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 'a' && b <= 'z')
            out += static_cast<char>(b - 'a' + 'A');
        else if ((b >= '0' && b <= '9') || b == '.' || b == '-')
            out += c;
        else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

int HexDigitValue(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // -1 marks a non-hex character; every caller tests for a negative value.
    return -1;
}

std::optional<std::string> Decode(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // A bare A-Z is always lowered, because Encode writes a-z that way. Any character outside
        // the written set, or a % without two hex digits after it, fails the whole field.
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
            out += c;
        } else if (c == '%' && i + 2 < field.size() && HexDigitValue(field[i + 1]) >= 0
                   && HexDigitValue(field[i + 2]) >= 0) {
            // Escapes are read in either hex case, so "%4a" and "%4A" give the same byte. The
            // index then skips the two digits.
            out += static_cast<char>(HexDigitValue(field[i + 1]) * 16 + HexDigitValue(field[i + 2]));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

template <class Int>
std::optional<Int> Decimal(std::string_view text)
{
    // At most 19 characters, all 0-9, so no sign, space or plus reaches from_chars. A value too
    // large for Int still fails there with an out-of-range error.
    if (text.empty() || text.size() > 19
        || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Int value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Writes exactly eight colon-separated fields. Example: MD5, seed "ke1234", last 99, both times 0,
// no flags, no check and no host give "MD5:KE1234:99:0:0:::".
std::string EncodeEntry(const SeedBookEntry& entry, bool withCheck, bool withHost)
{
    // The caller keeps method within 0 to 3, because kMethods is indexed with it unchecked.
    std::string out(kMethods[entry.method]);
    out += ':';
    out += Encode(entry.seed);
    out += ':';
    // A forgotten entry writes count 0, and later no check or host, so a forget carries only
    // method, seed, times and F. Negative counts and times are written as 0.
    out += std::to_string(entry.forgotten ? 0 : std::max(entry.last, 0));
    out += ':';
    out += std::to_string(std::max<std::int64_t>(entry.when, 0));
    out += ':';
    out += std::to_string(std::max<std::int64_t>(entry.start, 0));
    out += ':';
    // F outranks G: a forgotten entry never writes its given-away mark.
    if (entry.forgotten)
        out += 'F';
    else if (entry.givenAway)
        out += 'G';
    out += ':';
    if (withCheck && entry.hasCheck && !entry.forgotten) {
        // The 16-bit check as four hex digits, highest nibble first: 0x1A2B gives "1A2B".
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kHex[(entry.check >> shift) & 15];
    }
    out += ':';
    if (withHost && !entry.forgotten)
        out += Encode(entry.userHost);
    return out;
}

std::optional<SeedBookEntry> DecodeEntry(std::string_view text, bool lineHasSalt)
{
    // An entry must have exactly eight fields. A ninth colon brings n to 8 with text still left
    // and refuses the entry; fewer than seven colons fail the count check below.
    std::string_view fields[8];
    std::size_t n = 0;
    for (std::size_t start = 0;;) {
        if (n == 8)
            return std::nullopt;
        const std::size_t colon = text.find(':', start);
        fields[n++] = text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (n != 8)
        return std::nullopt;
    SeedBookEntry entry;
    const auto method = std::find(std::begin(kMethods), std::end(kMethods), fields[0]);
    if (method == std::end(kMethods))
        return std::nullopt;
    entry.method = static_cast<std::int32_t>(method - std::begin(kMethods));
    auto seed = Decode(fields[1]);
    const auto last = Decimal<std::int32_t>(fields[2]);
    const auto when = Decimal<std::int64_t>(fields[3]);
    const auto start = Decimal<std::int64_t>(fields[4]);
    auto host = Decode(fields[7]);
    // The seed must decode to 1 to kSeedBookMaxSeed bytes, every number must be plain decimal that
    // fits, and the host field must decode even when it is empty.
    if (!seed || seed->empty() || seed->size() > kSeedBookMaxSeed || !last || !when || !start || !host)
        return std::nullopt;
    // "C" (a confirmed check) is read and dropped: only a server's later challenge confirms a check.
    const std::string_view flags = fields[5];
    for (const char flag : flags) {
        if (flag != 'G' && flag != 'F' && flag != 'C')
            return std::nullopt;
    }
    // F wins over G, as in EncodeEntry; repeated or reordered flags are accepted.
    entry.forgotten = flags.find('F') != std::string_view::npos;
    entry.givenAway = !entry.forgotten && flags.find('G') != std::string_view::npos;
    entry.hasCheck = false;
    if (!fields[6].empty()) {
        // A check needs a SALT on its line, exactly four hex digits and an entry that is not
        // forgotten; any other non-empty check field refuses the entry.
        if (!lineHasSalt || fields[6].size() != 4 || entry.forgotten)
            return std::nullopt;
        std::uint32_t check = 0;
        for (const char c : fields[6]) {
            const int digit = HexDigitValue(c);
            if (digit < 0)
                return std::nullopt;
            check = check * 16 + std::uint32_t(digit);
        }
        entry.check = static_cast<std::uint16_t>(check);
        entry.hasCheck = true;
    }
    entry.seed = std::move(*seed);
    // A forgotten entry keeps no count or host, whatever its fields held, matching what
    // EncodeEntry writes for one.
    entry.last = entry.forgotten ? 0 : *last;
    entry.when = *when;
    entry.start = *start;
    entry.userHost = entry.forgotten ? std::string() : std::move(*host);
    return entry;
}

std::optional<SeedBookSalt> DecodeSalt(std::string_view hex)
{
    SeedBookSalt salt{};
    // Two hex digits per salt byte, high nibble first, in either case; any other length is
    // refused.
    if (hex.size() != 2 * salt.size())
        return std::nullopt;
    for (std::size_t i = 0; i < salt.size(); ++i) {
        const int high = HexDigitValue(hex[2 * i]);
        const int low = HexDigitValue(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        salt[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return salt;
}

using EntryKey = std::pair<std::int32_t, std::string>;

}  // namespace

std::vector<std::string> ExportSeedBook(const SeedBook& book, const SeedBookExportOptions& options)
{
    std::string head(kMarker);
    head += std::to_string(kVersion);
    // The salt goes into the head of every line only with withChecks, since a reader takes a check
    // only from a line that carries a salt.
    if (options.withChecks) {
        head += ' ';
        head += kSaltField;
        for (const std::uint8_t b : book.salt) {
            head += kHex[b >> 4];
            head += kHex[b & 15];
        }
    }
    std::vector<std::string> lines;
    std::string line;
    for (const SeedBookEntry& entry : book.entries) {
        // Entries a reader would refuse, such as an unknown method or an empty or overlong seed,
        // are left out without a word.
        if (entry.method < 0 || entry.method > 3 || entry.seed.empty() || entry.seed.size() > kSeedBookMaxSeed)
            continue;
        std::string encoded = EncodeEntry(entry, options.withChecks, options.withHosts);
        // A host too long for any line goes; the count is what matters.
        if (head.size() + 1 + encoded.size() > kSeedBookTransferLineMax)
            encoded = EncodeEntry(entry, options.withChecks, false);
        // Starts a new line when this entry and its separating space would pass the limit. An
        // entry is never split. Example: an 880-character line cannot take a 20-character entry,
        // since 880 + 1 + 20 = 901 > 900.
        if (!line.empty() && line.size() + 1 + encoded.size() > kSeedBookTransferLineMax) {
            lines.push_back(std::move(line));
            line.clear();
        }
        // Every line repeats the full head, salt included, so each line can be read on its own.
        if (line.empty())
            line = head;
        line += ' ';
        line += encoded;
    }
    // An empty book, or one whose entries were all skipped, yields no lines.
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

SeedBookTransfer ParseSeedBookTransfer(std::string_view text, std::int64_t now)
{
    SeedBookTransfer transfer;
    std::map<EntryKey, SeedBookEntry> entries;
    std::vector<EntryKey> order;
    // An entry whose when or start is later than now plus the slack refuses its whole line below.
    const std::int64_t latest = now + kSeedBookTransferClockSlack;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        // On the last line end + 1 passes text.size(), which ends the loop.
        begin = end + 1;
        // The marker may sit anywhere in the line; everything before it is dropped.
        const std::size_t marker = line.find(kMarker);
        if (marker == std::string_view::npos)
            continue;
        line.remove_prefix(marker + kMarker.size());
        // What a terminal, a mail or a scanner adds at the end.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        const std::size_t space = line.find(' ');
        // The version runs up to the first space, or to the end of a line with none. A non-numeric
        // version is refused before any check for a newer version.
        const auto version = Decimal<std::int32_t>(line.substr(0, space));
        if (!version) {
            ++transfer.refused;
            continue;
        }
        if (*version > kVersion) {
            ++transfer.newer;
            continue;
        }
        // A line of our version with nothing after the version is refused.
        if (*version < kVersion || space == std::string_view::npos) {
            ++transfer.refused;
            continue;
        }
        line.remove_prefix(space + 1);
        std::optional<SeedBookSalt> salt;
        // When present, the salt field must be followed by at least one entry and must equal the
        // salt of any line already taken.
        if (line.substr(0, kSaltField.size()) == kSaltField) {
            const std::size_t saltEnd = line.find(' ');
            salt = DecodeSalt(line.substr(kSaltField.size(), saltEnd == std::string_view::npos
                                                                  ? std::string_view::npos
                                                                  : saltEnd - kSaltField.size()));
            // Checks made with two salts cannot both be taken: the first salt read stands.
            if (!salt || saltEnd == std::string_view::npos || (transfer.salt && *transfer.salt != *salt)) {
                ++transfer.refused;
                continue;
            }
            line.remove_prefix(saltEnd + 1);
        }
        // A line stands or falls whole: half of a damaged line could say anything.
        std::vector<SeedBookEntry> read;
        bool ok = true;
        // Entries are separated by single spaces. An empty token from a double space fails
        // DecodeEntry and refuses the line, and the loop stops at the first bad entry.
        for (std::size_t at = 0; ok && at <= line.size();) {
            std::size_t next = line.find(' ', at);
            if (next == std::string_view::npos)
                next = line.size();
            std::optional<SeedBookEntry> entry = DecodeEntry(line.substr(at, next - at), salt.has_value());
            ok = entry && entry->when <= latest && entry->start <= latest;
            if (ok)
                read.push_back(std::move(*entry));
            at = next + 1;
        }
        if (!ok || read.empty()) {
            ++transfer.refused;
            continue;
        }
        ++transfer.lines;
        // The salt is recorded only once its line is taken, so the salt of a refused line never
        // binds later lines.
        if (salt)
            transfer.salt = salt;
        for (SeedBookEntry& entry : read) {
            // Copies are keyed by method and seed. The first copy fixes the entry's place in the
            // result, and later copies are merged into it.
            EntryKey key{entry.method, entry.seed};
            const auto found = entries.find(key);
            if (found == entries.end()) {
                order.push_back(key);
                entries.emplace(std::move(key), std::move(entry));
            } else {
                found->second = MergeSeedBookEntries(found->second, entry);
            }
        }
    }
    // Entries come out in the order their keys were first seen, not in the map's sorted order.
    transfer.entries.reserve(order.size());
    for (const EntryKey& key : order)
        transfer.entries.push_back(std::move(entries.at(key)));
    return transfer;
}

SeedBookImport ImportSeedBook(const SeedBook& book, const SeedBookTransfer& transfer)
{
    SeedBookImport result;
    result.book = book;
    SeedBook& out = result.book;
    // A book keeps one salt, so checks are taken only when the book has none and the transfer
    // brings a salt and at least one check.
    const bool bookHasChecks =
        std::any_of(book.entries.begin(), book.entries.end(), [](const SeedBookEntry& e) { return e.hasCheck; });
    result.tookChecks = transfer.salt.has_value() && !bookHasChecks
                        && std::any_of(transfer.entries.begin(), transfer.entries.end(),
                                       [](const SeedBookEntry& e) { return e.hasCheck; });
    if (result.tookChecks)
        out.salt = *transfer.salt;

    // Kept up to date as entries are added, so a key is always found at its current position in
    // out.entries.
    std::map<EntryKey, std::size_t> index;
    for (std::size_t i = 0; i < out.entries.size(); ++i)
        index.emplace(EntryKey{out.entries[i].method, out.entries[i].seed}, i);

    for (const SeedBookEntry& incoming : transfer.entries) {
        // No imported entry is confirmed, and without tookChecks it carries no check either.
        SeedBookEntry theirs = incoming;
        theirs.confirmed = false;
        if (!result.tookChecks) {
            theirs.hasCheck = false;
            theirs.check = 0;
        }
        SeedBookChange change;
        change.method = theirs.method;
        change.seed = theirs.seed;
        const auto found = index.find(EntryKey{theirs.method, theirs.seed});
        if (found == index.end()) {
            // A forget of a seed this book never had changes nothing here.
            if (theirs.forgotten)
                continue;
            if (out.entries.size() >= kSeedBookMaxEntries) {
                // Room is never made by evicting what this device answered.
                ++result.full;
                continue;
            }
            // A new entry is marked lowered like any count taken from text; its change reports
            // only the count after.
            theirs.lowered = true;
            change.kind = SeedBookChange::Kind::Added;
            change.after = theirs.last;
            index.emplace(EntryKey{theirs.method, theirs.seed}, out.entries.size());
            out.entries.push_back(std::move(theirs));
            result.changes.push_back(std::move(change));
            continue;
        }
        SeedBookEntry& ours = out.entries[found->second];
        change.before = ours.last;
        change.after = theirs.last;
        // A later start replaces the entry whole, whatever the counts. Example: ours at start 100
        // with count 5 and theirs at start 200 with count 99 give count 99, reported as Restarted
        // 5 → 99.
        if (theirs.start > ours.start) {
            SeedBookEntry next = std::move(theirs);
            // The host of an entry is this device's to say.
            next.userHost = ours.userHost;
            if (!result.tookChecks || !next.hasCheck) {
                next.hasCheck = false;
                next.check = 0;
            }
            next.lowered = !next.forgotten;
            change.kind = next.forgotten ? SeedBookChange::Kind::Forgotten : SeedBookChange::Kind::Restarted;
            ours = std::move(next);
            result.changes.push_back(std::move(change));
            continue;
        }
        if (theirs.start < ours.start || theirs.forgotten) {
            // An older start, or a forget this book has seen or gone past: nothing of it stands.
            continue;
        }
        if (ours.forgotten) {
            // Answered there after the same forget: a seed this book no longer knows.
            theirs.lowered = true;
            change.kind = SeedBookChange::Kind::Added;
            ours = std::move(theirs);
            result.changes.push_back(std::move(change));
            continue;
        }
        // Only a lower count is taken, and the later of the two when times is kept; a higher count
        // changes nothing.
        if (theirs.last < ours.last) {
            ours.last = theirs.last;
            ours.lowered = true;
            ours.when = std::max(ours.when, theirs.when);
            change.kind = SeedBookChange::Kind::Lowered;
            result.changes.push_back(change);
        }
        // One entry can yield both a Lowered and a GivenAway change, so the first is pushed as a
        // copy and change is reused.
        if (theirs.givenAway && !ours.givenAway) {
            ours.givenAway = true;
            change.kind = SeedBookChange::Kind::GivenAway;
            result.changes.push_back(std::move(change));
        }
        // An entry this book had takes a check only as the book takes checks: into a book that had none.
        if (result.tookChecks && !ours.hasCheck && theirs.hasCheck) {
            ours.check = theirs.check;
            ours.hasCheck = true;
            ours.confirmed = false;
        }
    }
    // With no change recorded and no checks taken, the result holds the book exactly as it was
    // given.
    if (result.changes.empty() && !result.tookChecks)
        result.book = book;
    return result;
}

std::string DescribeSeedBookChange(const SeedBookChange& change)
{
    // The method is clamped to 0 to 3 so that any value indexes kOtpMethodNames.
    std::string text(kOtpMethodNames[std::clamp(change.method, 0, 3)]);
    text += ' ';
    for (const char c : change.seed) {
        const auto b = static_cast<unsigned char>(c);
        // Never a control character on the user's terminal.
        if (b < 0x20 || b >= 0x7f) {
            // Example: a tab byte prints as "\x09".
            text += "\\x";
            text += kHex[b >> 4];
            text += kHex[b & 15];
        } else {
            text += c;
        }
    }
    text += ": ";
    switch (change.kind) {
    case SeedBookChange::Kind::Added:
        text += "new, lowest count " + std::to_string(change.after);
        break;
    case SeedBookChange::Kind::Lowered:
        // Lowered shows only the two counts, as "99 → 85".
        text += std::to_string(change.before) + " \u2192 " + std::to_string(change.after);
        break;
    case SeedBookChange::Kind::Restarted:
        text += "started anew, " + std::to_string(change.before) + " \u2192 " + std::to_string(change.after);
        break;
    case SeedBookChange::Kind::Forgotten:
        text += "forgotten";
        break;
    case SeedBookChange::Kind::GivenAway:
        text += "answers given away";
        break;
    }
    return text;
}
