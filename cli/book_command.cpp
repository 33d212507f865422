/*
 * Runs quillet-cli's "book" subcommand, which lists, exports, imports or forgets entries of the
 * seed book in its default folder. RunBookCommand takes the first argument as the command and
 * passes the rest to one handler. Each handler reads its own options with ParseSubcommand, finds
 * the folder, and reads or changes the book through the seed_book_file functions. Results go to
 * `out` and every message goes to `err`. Handlers return 0, 1 or 2 as the exit status. Seeds and
 * hosts taken from lines go through Shown before they are printed. An import first previews its
 * changes against a loaded copy, then asks on the terminal unless --yes is given, and only then
 * writes.
 */
#include "cli/book_command.h"

#include "book/seed_book.h"
#include "book/seed_book_file.h"
#include "book/seed_book_transfer.h"
#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/output.h"
#include "cli/terminal_qr.h"
#include "core/challenge.h"
#include "core/methods.h"
#include "core/placeholders.h"
#include "terminal/question.h"
#include "terminal/translation.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

//: Keep the commands, options, METHOD, SEED, FILE and the layout: the words of the second
//: part start in column 25, no line is wider than 79 columns.
constexpr std::string_view kBookUsage =
    QT_TRANSLATE_NOOP("Terminal",
                      "Usage: quillet-cli book list\n"
                      "       quillet-cli book export [--qr] [--with-hosts] [--with-checks]\n"
                      "       quillet-cli book import [--yes] [FILE]\n"
                      "       quillet-cli book forget METHOD SEED\n"
                      "Moves the seed book between devices, so that counts answered on one are known\n"
                      "on the others. The book holds no secret; its lines can be imported in any\n"
                      "order, repeated, or only some of them.\n"
                      "\n"
                      "  list                  the seeds: lowest count answered, logins left, when,\n"
                      "                        where, and whether given away, confirmed or imported\n"
                      "  export                the book as lines of text on standard output\n"
                      "      --qr              each line as a QR code instead, for a phone to scan\n"
                      "      --with-hosts      with the user@host each seed was last answered for\n"
                      "      --with-checks     with the checks of the pass phrases, only to set up a\n"
                      "                        new device: they narrow a guess at a pass phrase\n"
                      "                        65,536-fold for anyone who sees them\n"
                      "  import                reads exported lines from FILE, or standard input\n"
                      "                        without FILE or with \"-\" (other text is ignored), shows\n"
                      "                        what they change and asks on the terminal\n"
                      "      --yes             write without asking\n"
                      "  forget                forgets the seed SEED of METHOD (otp-md4, otp-md5,\n"
                      "                        otp-sha1, otp-rmd160 or s/key); an export carries that\n"
                      "  -h, --help            print this help and exit\n"
                      "\n"
                      "Exit status: 0 on success; 2 on bad input, or an import with neither --yes\n"
                      "nor a terminal to ask on; 1 on any other failure, an import declined or a\n"
                      "seed the book does not have.\n");

//: One line of an export or an import.
constexpr const char* kOneLine = QT_TRANSLATE_NOOP("Terminal", "1 line");
//: %1 the lines of an export or an import, more than one.
constexpr const char* kLines = QT_TRANSLATE_NOOP("Terminal", "%1 lines");

// DescribeSeedBookChange's words (book/seed_book_transfer.h), marked for the translation tools.
//: A change an import makes: %1 the lowest count it brings.
constexpr const char* kAdded = QT_TRANSLATE_NOOP("Terminal", "new, lowest count %1");
//: A change an import makes: %1 the lowest count before, %2 after.
constexpr const char* kRestarted = QT_TRANSLATE_NOOP("Terminal", "started anew, %1 → %2");
constexpr const char* kForgotten = QT_TRANSLATE_NOOP("Terminal", "forgotten");
constexpr const char* kGivenAway = QT_TRANSLATE_NOOP("Terminal", "answers given away");
// These asserts tie the marked texts to the constants DescribeSeedBookChange produces. Looking
// those texts up through Tr therefore finds a translated entry. If either side's wording drifts,
// the build stops instead of the change lines silently staying in English.
static_assert(std::string_view(kAdded) == kSeedBookChangeAddedMessage);
static_assert(std::string_view(kRestarted) == kSeedBookChangeRestartedMessage);
static_assert(std::string_view(kForgotten) == kSeedBookChangeForgottenMessage);
static_assert(std::string_view(kGivenAway) == kSeedBookChangeGivenAwayMessage);

// Adapts Tr to the one-argument translator that DescribeSeedBookChange takes, fixed to the
// "Terminal" context where the change words above are marked.
const char* TrTerminal(const char* text)
{
    return Tr("Terminal", text);
}

/** `one` for 1, else `many` with %1 filled in; both marked in English and looked up here. */
std::string Plural(std::size_t n, const char* one, const char* many)
{
    // The texts are looked up here, so callers pass the untranslated English. For example, n = 3
    // with "%1 lines" gives "3 lines", and n = 1 gives the translated "1 line". Zero takes the
    // plural form.
    return n == 1 ? std::string(Tr("Terminal", one)) : FillPlaceholders(Tr("Terminal", many), {std::to_string(n)});
}

// More than any export (1000 entries in lines of 900 characters): text beyond
// it is no export, and must not grow without end.
constexpr std::size_t kImportInputMax = std::size_t(16) << 20;

// The exit statuses as plain ints, because every handler returns int: 0 on success, 1 on failure
// and 2 on bad input, as the usage text lists them.
constexpr int kOk = static_cast<int>(CliStatus::Ok);
constexpr int kFailed = static_cast<int>(CliStatus::Failed);
constexpr int kBadInput = static_cast<int>(CliStatus::BadInput);

// Prints `text` as one line on `err` through Say and returns, as an int, the status Say hands
// back. This lets a handler end with `return Fail(...)`.
int Fail(std::ostream& err, std::string_view text, CliStatus status = CliStatus::Failed)
{
    return static_cast<int>(Say(err, text, status));
}

/** Decodes one UTF-8 sequence at `at`; its length, 0 when it is none. */
std::size_t Utf8Sequence(std::string_view text, std::size_t at, char32_t& point) noexcept
{
    // Indexing goes through unsigned char so that bytes of 0x80 and above compare as 128..255
    // instead of as negative chars.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t min = 0;
    // ASCII is its own code point and always one byte long.
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // Leads 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms.
    // Leads 0xF5 and above could only start values past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text counts as invalid, so the loop below never reads
    // past `text`.
    if (at + length > text.size()) {
        return 0;
    }
    // Each continuation byte must be 10xxxxxx and adds six bits. For example, C3 A9 gives (0x03 <<
    // 6) | 0x29 = 0xE9, with length 2.
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return 0;
        }
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    // This rejects overlong forms (E0 80 80 decodes to 0, below 0x800), UTF-16 surrogates (ED A0
    // 80 is 0xD800) and values past U+10FFFF (F4 90 80 80). Each of these returns 0, so the caller
    // treats the lead byte alone as invalid.
    if (point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return length;
}

/**
 * A seed or host for the terminal. They come from lines anyone can make, so
 * every control (C0, DEL, C1 even as UTF-8) and bidirectional override, and
 * every byte that starts no UTF-8 character, is shown as \xHH: none can move
 * the cursor, recolour or reorder what the user reads before saying yes.
 */
std::string Shown(std::string_view text)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        char32_t point = 0;
        // When the length is 0, `point` may hold a partial value, but that does not matter: the
        // length-0 test below escapes the byte regardless.
        std::size_t length = Utf8Sequence(text, at, point);
        // This covers C0 controls, DEL and C1, and the bidirectional marks, embeddings, overrides
        // and isolates (U+061C, U+200E/F, U+202A–202E, U+2066–2069).
        const bool control = point < 0x20 || (point >= 0x7F && point <= 0x9F) || point == 0x061C || point == 0x200E
            || point == 0x200F || (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
        if (length == 0 || control) {
            // An invalid byte is escaped on its own and scanning resumes at the next byte. A valid
            // control has all its bytes escaped, so U+0085 (C2 85) shows as \xc2\x85 and ESC shows
            // as \x1b.
            length = std::max<std::size_t>(length, 1);
            for (std::size_t i = 0; i < length; ++i) {
                const auto byte = static_cast<unsigned char>(text[at + i]);
                shown += "\\x";
                shown.push_back(kDigits[byte >> 4]);
                shown.push_back(kDigits[byte & 0x0F]);
            }
        } else {
            shown.append(text.substr(at, length));
        }
        at += length;
    }
    return shown;
}

/**
 * Columns on the screen, for the table's columns: one for each UTF-8 character,
 * two for the wide ones of East Asian scripts (a translated heading).
 */
std::size_t Columns(std::string_view text) noexcept
{
    std::size_t columns = 0;
    // Counts lead bytes only and skips 10xxxxxx continuation bytes, so a text that is not valid
    // UTF-8 still gives a finite count.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if ((lead & 0xC0) == 0x80) {
            continue;
        }
        ++columns;
        // U+1100 to U+FFFF in three bytes: Hangul, CJK, kana, full-width forms.
        if ((lead & 0xF0) == 0xE0 && i + 2 < text.size()) {
            const unsigned point = (lead & 0x0Fu) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6
                | (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            const bool wide = (point >= 0x1100 && point <= 0x115F) || (point >= 0x2E80 && point <= 0xA4CF)
                || (point >= 0xAC00 && point <= 0xD7A3) || (point >= 0xF900 && point <= 0xFAFF)
                || (point >= 0xFE30 && point <= 0xFE4F) || (point >= 0xFF00 && point <= 0xFF60)
                || (point >= 0xFFE0 && point <= 0xFFE6);
            columns += wide ? 1 : 0;
        }
    }
    return columns;
}

std::string MethodName(std::int32_t method)
{
    // Any method outside kOtpMethodNames, negative or too large, is listed as "?" instead of
    // indexing out of range.
    return method >= 0 && static_cast<std::size_t>(method) < std::size(kOtpMethodNames) ? kOtpMethodNames[method] : "?";
}

/** Local time as "2026-12-13 10:10"; "-" for none. */
std::string LocalTime(std::int64_t when)
{
    // A time of zero or less means the entry has no time and shows as "-". So does a time the C
    // library cannot convert or format.
    if (when <= 0) {
        return "-";
    }
    const auto seconds = static_cast<std::time_t>(when);
    std::tm local{};
    char text[32];
    // Uses localtime_r so the result does not share the static buffer of localtime. The format
    // always fits the 32-byte buffer; strftime returning 0 is still caught.
    if (::localtime_r(&seconds, &local) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) == 0) {
        return "-";
    }
    return text;
}

std::int64_t Now()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}

/** The book's folder, or empty after one line on `err`. */
std::string Folder(std::ostream& err)
{
    // An empty folder is the failure signal the handlers test for. Returning it after the message
    // lets each handler simply return kFailed.
    std::string folder = DefaultSeedBookFolder();
    if (folder.empty()) {
        Say(err, Tr("Terminal", "the seed book has no folder: neither HOME nor XDG_STATE_HOME is set"));
    }
    return folder;
}

/**
 * The book as read, its warning said. Nothing when nothing could be read: an
 * empty book that comes with a warning is one that was not there to read.
 */
std::optional<SeedBook> LoadBook(const std::string& folder, std::ostream& err)
{
    SeedBookLoad load = LoadSeedBookFile(folder);
    // A warning alone does not fail the load. A book that still has entries is used, and the
    // warning has already been printed.
    if (!load.warning.empty()) {
        Say(err,
            FillPlaceholders(Tr("Terminal", "warning: %1"),
                             {Printable(TranslateSeedBookWarning(load.warning, TrSeedBook))}));
        if (load.book.entries.empty()) {
            return std::nullopt;
        }
    }
    return std::move(load.book);
}

/** A subcommand's options and operands. */
struct Parsed {
    // Options are kept as written, with duplicates allowed, so that Has only asks whether one
    // occurred.
    std::vector<std::string_view> options;
    std::vector<std::string_view> operands;
    bool help = false;

    [[nodiscard]] bool Has(std::string_view option) const
    {
        return std::find(options.begin(), options.end(), option) != options.end();
    }
};

/** Reads `args` against the options `known`; nothing after one line on `err`. */
std::optional<Parsed> ParseSubcommand(std::span<const std::string_view> args,
                                      std::initializer_list<std::string_view> known, std::ostream& err)
{
    Parsed parsed;
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        // A lone "-" (shorter than 2) is an operand. That is how import's "-" for standard input
        // gets through. After "--", even "-h" is an operand.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.operands.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-h" || arg == "--help") {
            // Help is noted, not acted on, so an unknown option later in the same arguments still
            // rejects them all with status 2.
            parsed.help = true;
        } else if (std::find(known.begin(), known.end(), arg) != known.end()) {
            parsed.options.push_back(arg);
        } else {
            Say(err,
                "book: "
                    + FillPlaceholders(Tr("Terminal", "unknown option '%1' (quillet-cli book --help)"),
                                       {Printable(arg)}),
                CliStatus::BadInput);
            return std::nullopt;
        }
    }
    return parsed;
}

int PrintUsage(std::ostream& out)
{
    out << Tr("Terminal", kBookUsage);
    // Status 1 when the usage could not be written, for example to a closed pipe.
    return out.flush() ? kOk : kFailed;
}

int List(std::span<const std::string_view> args, const BookCommandStreams& streams)
{
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    const std::optional<Parsed> parsed = ParseSubcommand(args, {}, err);
    if (!parsed) {
        return kBadInput;
    }
    if (parsed->help) {
        return PrintUsage(out);
    }
    if (!parsed->operands.empty()) {
        return Fail(
            err,
            "book list: "
                + FillPlaceholders(Tr("Terminal", "unexpected argument '%1'"), {Printable(parsed->operands.front())}),
            CliStatus::BadInput);
    }
    // The argument checks come before the folder lookup, so a usage error is reported even when no
    // folder can be found.
    const std::string folder = Folder(err);
    if (folder.empty()) {
        return kFailed;
    }
    const std::optional<SeedBook> book = LoadBook(folder, err);
    if (!book) {
        return kFailed;
    }
    using Row = std::array<std::string, 7>;
    //: The headings of book list's columns, in upper case where the language has it.
    std::vector<Row> rows{{Tr("Terminal", "METHOD"), Tr("Terminal", "SEED"), Tr("Terminal", "LOWEST"),
                           Tr("Terminal", "LEFT"), Tr("Terminal", "WHEN"), Tr("Terminal", "HOST"),
                           Tr("Terminal", "FLAGS")}};
    for (const SeedBookEntry& entry : book->entries) {
        // Forgotten entries stay in the book but are not listed here.
        if (entry.forgotten) {
            continue;
        }
        std::string flags;
        // The flags are joined with ", " in this fixed order. "confirmed" appears only for an
        // entry that has a check and is confirmed.
        for (const auto& [on, word] : {std::pair{entry.givenAway, Tr("Terminal", "given away")},
                                       std::pair{entry.hasCheck && entry.confirmed, Tr("Terminal", "confirmed")},
                                       std::pair{entry.lowered, Tr("Terminal", "imported count")}}) {
            if (on) {
                flags += flags.empty() ? "" : ", ";
                flags += word;
            }
        }
        // The next login asks for last - 1, and count 0 is the last one there is.
        rows.push_back({MethodName(entry.method), Shown(entry.seed), std::to_string(entry.last),
                        std::to_string(entry.last), LocalTime(entry.when),
                        entry.userHost.empty() ? "-" : Shown(entry.userHost), flags.empty() ? "-" : flags});
    }
    // Only the heading row is left, so there were no unforgotten seeds. This is a success with a
    // note on `err`, not an empty table.
    if (rows.size() == 1) {
        Say(err, FillPlaceholders(Tr("Terminal", "the seed book %1 has no seeds"), {Printable(SeedBookPath(folder))}));
        return kOk;
    }
    // Each column is as wide as its widest cell in screen columns, headings included. A translated
    // heading can therefore widen a column.
    std::array<std::size_t, 7> widths{};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], Columns(row[i]));
        }
    }
    for (const Row& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // This cannot wrap below zero, because every width is at least the cell's own Columns.
            const std::string padding(widths[i] - Columns(row[i]), ' ');
            // The counts to the right, as numbers stand.
            const bool number = i == 2 || i == 3;
            // The two count columns are padded on the left and the others on the right. The last
            // column gets no padding, so lines end without trailing spaces. For example, with a
            // width of 3, "12" becomes " 12" under LOWEST.
            line += number ? padding + row[i] : i + 1 < row.size() ? row[i] + padding : row[i];
            line += i + 1 < row.size() ? "  " : "\n";
        }
        out << line;
    }
    return out.flush() ? kOk : Fail(err, Tr("Terminal", "cannot write the list"));
}

/** Terminal columns of `fd`, 0 when it is no terminal. */
std::size_t TerminalColumns(int fd)
{
    winsize size{};
    // A negative fd, output that is not a terminal, or a failed size query all give 0, which the
    // caller reads as "no width to fit".
    if (fd < 0 || ::isatty(fd) == 0 || ::ioctl(fd, TIOCGWINSZ, &size) != 0) {
        return 0;
    }
    return size.ws_col;
}

/**
 * The export in lines no longer than `maxLength`: the book's entries taken in
 * order into lines while they fit. Every line stands on its own, so shorter
 * ones make the same book.
 */
std::vector<std::string> ExportInLinesOf(const SeedBook& book, const SeedBookExportOptions& options,
                                         std::size_t maxLength)
{
    std::vector<std::string> lines;
    // Each chunk keeps the whole book's salt, so every line exported from a chunk carries it.
    SeedBook part{book.salt, {}};
    const auto flush = [&] {
        for (std::string& line : ExportSeedBook(part, options)) {
            lines.push_back(std::move(line));
        }
        part.entries.clear();
    };
    for (const SeedBookEntry& entry : book.entries) {
        part.entries.push_back(entry);
        // The chunk is exported again after each added entry to see whether it still makes one
        // line within `maxLength`.
        const std::vector<std::string> trial = ExportSeedBook(part, options);
        // The chunk fits only if it still makes at most one line and that line is within the
        // limit. Two lines fail the test even if each is short.
        const bool fits = trial.size() <= 1 && (trial.empty() || trial.front().size() <= maxLength);
        // The new entry starts the next chunk. An entry that does not fit even alone stays by
        // itself and is exported as it is, possibly longer than `maxLength`.
        if (!fits && part.entries.size() > 1) {
            part.entries.pop_back();
            flush();
            part.entries.push_back(entry);
        }
    }
    // Exports the last chunk. An empty book leaves `part` empty, and the result depends on what
    // ExportSeedBook gives for no entries.
    flush();
    return lines;
}

int Export(std::span<const std::string_view> args, const BookCommandStreams& streams)
{
    std::ostream& out = streams.out;
    std::ostream& err = streams.err;
    // These are the only options export takes; any other one gives status 2 from ParseSubcommand.
    const std::optional<Parsed> parsed = ParseSubcommand(args, {"--qr", "--with-hosts", "--with-checks"}, err);
    if (!parsed) {
        return kBadInput;
    }
    if (parsed->help) {
        return PrintUsage(out);
    }
    if (!parsed->operands.empty()) {
        return Fail(
            err,
            "book export: "
                + FillPlaceholders(Tr("Terminal", "unexpected argument '%1'"), {Printable(parsed->operands.front())}),
            CliStatus::BadInput);
    }
    // --with-hosts and --with-checks change what the lines hold. --qr only changes how they are
    // printed.
    const bool qr = parsed->Has("--qr");
    SeedBookExportOptions options;
    options.withHosts = parsed->Has("--with-hosts");
    options.withChecks = parsed->Has("--with-checks");
    const std::string folder = Folder(err);
    if (folder.empty()) {
        return kFailed;
    }

    const std::optional<SeedBook> book = LoadBook(folder, err);
    if (!book) {
        return kFailed;
    }
    // A terminal too narrow for a code would wrap its rows and break it, so
    // there the lines are made short enough for codes that fit.
    const std::size_t columns = qr ? TerminalColumns(streams.outFd) : 0;
    // Without a terminal to measure, `columns` is 0 and no capacity applies. A capacity of 0 also
    // means splitting is skipped.
    const std::size_t capacity = columns > 0 ? QrAlphanumericCapacity(columns) : 0;
    // Lines are re-split only when the terminal allows less than a transfer line may hold.
    // Otherwise ExportSeedBook's own lines are used.
    const std::vector<std::string> lines = capacity > 0 && capacity < kSeedBookTransferLineMax
        ? ExportInLinesOf(*book, options, capacity)
        : ExportSeedBook(*book, options);
    // No lines at all means nothing to export. This is a success with a note, like an empty list.
    if (lines.empty()) {
        Say(err,
            FillPlaceholders(Tr("Terminal", "the seed book %1 has no seeds: nothing to export"),
                             {Printable(SeedBookPath(folder))}));
        return kOk;
    }
    // The warning goes to `err` before any line is written, so it stays separate from the data on
    // `out`.
    if (options.withChecks) {
        Say(err,
            Tr("Terminal",
               "warning: these lines hold the checks of your pass phrases. Anyone who photographs or copies them "
               "narrows a guess at a pass phrase 65,536-fold. Use --with-checks only to set up a new device: "
               "only a seed book that has no checks yet takes them."));
    }
    std::size_t widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Plain lines go to `out` one per line, with nothing around them, so the output can be
        // piped straight into an import.
        if (!qr) {
            out << lines[i] << '\n';
            continue;
        }
        // Codes already drawn stay on `out` when a later line fails. The run then ends with status
        // 1.
        const std::optional<std::string> drawing = DrawQrCode(lines[i]);
        if (!drawing) {
            return Fail(err,
                        FillPlaceholders(Tr("Terminal", "cannot make a QR code of line %1"), {std::to_string(i + 1)}));
        }
        // The widest code is tracked here so the width warning can be given once, after all the
        // codes.
        widest = std::max(widest, QrColumns(lines[i]).value_or(0));
        // Each code is headed "i/n", for example "2/5", so the user can tell which codes have been
        // scanned.
        out << (i + 1) << '/' << lines.size() << '\n' << *drawing << '\n';
    }
    if (!out.flush()) {
        return Fail(err, Tr("Terminal", "cannot write the export"));
    }
    const std::string count = Plural(lines.size(), kOneLine, kLines);
    //: %1 the lines ("3 lines").
    Say(err,
        FillPlaceholders(qr ? Tr("Terminal", "%1 as QR codes: scan each one on the other device, in any order")
                            : Tr("Terminal",
                                 "%1: import them on the other device (quillet-cli book import), "
                                 "in any order"),
                         {count}));
    // Given only when writing to a terminal whose width is known and some code is wider than it.
    if (columns > 0 && widest > columns) {
        //: %1 the codes' columns, %2 the terminal's.
        Say(err,
            FillPlaceholders(Tr("Terminal",
                                "warning: the codes are %1 columns wide and the terminal %2: widen "
                                "it or make its font smaller, or a code breaks"),
                             {std::to_string(widest), std::to_string(columns)}));
    }
    return kOk;
}

/** All of `fd`, up to kImportInputMax; nothing after one line on `err`. */
std::optional<std::string> ReadAll(int fd, std::string_view name, std::ostream& err)
{
    // `text` never grows past kImportInputMax, because the size is checked before each append.
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried, not reported as a failure.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            //: %1 what was read, %2 the system's reason.
            Say(err,
                "book import: "
                    + FillPlaceholders(Tr("Terminal", "cannot read %1 (%2)"), {Printable(name), std::strerror(errno)}));
            return std::nullopt;
        }
        // End of input returns what was read so far. Empty input gives an empty string, which the
        // caller then reports as having no lines.
        if (got == 0) {
            return text;
        }
        // With kImportInputMax = 16 << 20 = 16,777,216 bytes, a read that would go past it is
        // refused with status 2.
        if (text.size() + static_cast<std::size_t>(got) > kImportInputMax) {
            Say(err,
                "book import: "
                    + FillPlaceholders(Tr("Terminal", "%1 is larger than 16 MiB, which no export is"),
                                       {Printable(name)}),
                CliStatus::BadInput);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

int OpenProcessTerminal()
{
    // Opens the process's controlling terminal, so the question can be asked even when standard
    // input carries the export. O_NOCTTY keeps the open from acquiring a controlling terminal, and
    // the result is -1 when there is none.
    return ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
}

/** The change lines, indented, and what came with them. */
void ShowImport(const SeedBookImport& import, std::ostream& err)
{
    for (const SeedBookChange& change : import.changes) {
        // Each change is described in the translated words marked at the top of the file and
        // indented two spaces under the heading line.
        err << "  " << DescribeSeedBookChange(change, TrTerminal) << '\n';
    }
    if (import.tookChecks) {
        Say(err, Tr("Terminal", "the book takes the checks of the pass phrases from these lines"));
    }
    // `full` counts the new seeds left out because the book holds at most kSeedBookMaxEntries.
    if (import.full > 0) {
        //: %1 the most seeds a book keeps, %2 the seeds left out ("3 new seeds are").
        Say(err,
            FillPlaceholders(Tr("Terminal", "warning: the seed book is full (%1 seeds): %2 left out"),
                             {std::to_string(kSeedBookMaxEntries),
                              Plural(import.full, QT_TRANSLATE_NOOP("Terminal", "1 new seed is"),
                                     QT_TRANSLATE_NOOP("Terminal", "%1 new seeds are"))}));
    }
}

int Import(std::span<const std::string_view> args, const BookCommandStreams& streams)
{
    std::ostream& err = streams.err;
    const std::optional<Parsed> parsed = ParseSubcommand(args, {"--yes"}, err);
    if (!parsed) {
        return kBadInput;
    }
    if (parsed->help) {
        return PrintUsage(streams.out);
    }
    const std::vector<std::string_view>& operands = parsed->operands;
    // At most one operand is allowed, the file. The second operand is the one named in the error.
    if (operands.size() > 1) {
        return Fail(err,
                    "book import: "
                        + FillPlaceholders(Tr("Terminal", "unexpected argument '%1'"), {Printable(operands[1])}),
                    CliStatus::BadInput);
    }
    const bool yes = parsed->Has("--yes");
    const std::string folder = Folder(err);
    if (folder.empty()) {
        return kFailed;
    }

    std::optional<std::string> text;
    // With no operand, or with "-", the input is standard input.
    const std::string_view source = operands.empty() ? "-" : operands.front();
    if (source == "-") {
        // The paste prompt appears only for a terminal, and it is flushed at once so the user sees
        // it before typing.
        if (::isatty(streams.inFd) != 0) {
            Say(err, Tr("Terminal", "paste the lines of the export, then press Ctrl-D"));
            err.flush();
        }
        text = ReadAll(streams.inFd, Tr("Terminal", "standard input"), err);
    } else {
        const std::string path(source);
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            //: %1 the file, %2 the system's reason.
            return Fail(
                err,
                "book import: "
                    + FillPlaceholders(Tr("Terminal", "cannot open %1 (%2)"), {Printable(path), std::strerror(errno)}));
        }
        // The descriptor is closed whether the read succeeded or not. ReadAll has already reported
        // any failure.
        text = ReadAll(fd, path, err);
        ::close(fd);
    }
    if (!text) {
        return kFailed;
    }

    // `lines` counts the lines taken; the refused and the newer ones come on top.
    const SeedBookTransfer transfer = ParseSeedBookTransfer(*text, Now());
    // For example, 5 lines read, 1 refused and 1 newer give found = 7. The summary then says "read
    // 7 lines of a seed book: 5 taken, 1 refused …, 1 of a newer Quillet and skipped".
    const std::size_t found = transfer.lines + transfer.refused + transfer.newer;
    if (found == 0) {
        return Fail(
            err,
            "book import: "
                + std::string(Tr("Terminal", "no seed book lines in the input (they start with QUILLET-SEEDS:)")),
            CliStatus::BadInput);
    }
    //: %1 the lines read ("3 lines").
    std::string read = FillPlaceholders(Tr("Terminal", "read %1 of a seed book"), {Plural(found, kOneLine, kLines)});
    // The breakdown is added only when some lines were not taken, so a clean import reads just
    // "read 5 lines of a seed book".
    if (found != transfer.lines) {
        //: Goes on "read 3 lines of a seed book": %1 the lines taken.
        read += FillPlaceholders(Tr("Terminal", ": %1 taken"), {std::to_string(transfer.lines)});
        if (transfer.refused > 0) {
            //: Goes on "...: 2 taken": %1 the lines refused.
            read += FillPlaceholders(Tr("Terminal", ", %1 refused (damaged, or dated ahead of this clock)"),
                                     {std::to_string(transfer.refused)});
        }
        if (transfer.newer > 0) {
            //: Goes on "...: 2 taken": %1 the lines skipped.
            read += FillPlaceholders(Tr("Terminal", ", %1 of a newer Quillet and skipped"),
                                     {std::to_string(transfer.newer)});
        }
    }
    Say(err, read);
    // Lines were found but none were taken, so this is bad input with status 2, after the summary
    // above has said why.
    if (transfer.lines == 0) {
        return Fail(err, "book import: " + std::string(Tr("Terminal", "nothing to import: no line could be taken")),
                    CliStatus::BadInput);
    }

    const std::optional<SeedBook> book = LoadBook(folder, err);
    if (!book) {
        return kFailed;
    }
    // The preview is computed against the book loaded here and writes nothing. It only decides
    // what is shown and whether to ask.
    const SeedBookImport import = ImportSeedBook(*book, transfer);
    // With no changes, whatever came along, such as a full book, is still shown, and the run ends
    // as a success without asking.
    if (import.changes.empty()) {
        ShowImport(import, err);
        Say(err, Tr("Terminal", "nothing to import: the seed book already has all of it"));
        return kOk;
    }
    Say(err,
        FillPlaceholders(Tr("Terminal", "the import changes the seed book %1:"), {Printable(SeedBookPath(folder))}));
    ShowImport(import, err);
    // The changes must be visible before the question on the terminal.
    err.flush();

    if (!yes) {
        // The streams may supply their own way to open the terminal; otherwise the process's
        // controlling terminal is used.
        const int tty = streams.openTerminal ? streams.openTerminal() : OpenProcessTerminal();
        // Without a terminal and without --yes, nothing is written and the status is 2, as the
        // usage text states.
        if (tty < 0) {
            return Fail(err,
                        "book import: "
                            + std::string(Tr("Terminal",
                                             "no terminal to ask on: nothing was written; use --yes to "
                                             "import all the same")),
                        CliStatus::BadInput);
        }
        const bool agreed = AskYesNo(tty, Tr("Terminal", "Import these changes?"),
                                     std::string(Tr("Terminal", "no: nothing was written")) + '\n');
        ::close(tty);
        // A "no" is status 1, and nothing has been written.
        if (!agreed) {
            return kFailed;
        }
    }

    // Computed again under the lock: another writer may have come in between.
    const SeedBookImportFile written = ImportSeedBookFile(folder, transfer);
    // A failed write fails the import with status 1. No partial count is reported.
    if (!written.warning.empty()) {
        return Fail(err, "book import: " + Printable(TranslateSeedBookWarning(written.warning, TrSeedBook)));
    }
    //: %1 the changes ("3 changes").
    Say(err,
        FillPlaceholders(Tr("Terminal", "imported: %1 written"),
                         {Plural(written.import.changes.size(), QT_TRANSLATE_NOOP("Terminal", "1 change"),
                                 QT_TRANSLATE_NOOP("Terminal", "%1 changes"))}));
    return kOk;
}

int Forget(std::span<const std::string_view> args, const BookCommandStreams& streams)
{
    std::ostream& err = streams.err;
    const std::optional<Parsed> parsed = ParseSubcommand(args, {}, err);
    if (!parsed) {
        return kBadInput;
    }
    if (parsed->help) {
        return PrintUsage(streams.out);
    }
    const std::vector<std::string_view>& operands = parsed->operands;
    // Exactly METHOD and SEED are needed. Too few names both; too many names the third argument.
    if (operands.size() != 2) {
        return Fail(err,
                    "book forget: "
                        + (operands.size() < 2 ? std::string(Tr("Terminal", "METHOD and SEED are needed"))
                                               : FillPlaceholders(Tr("Terminal", "unexpected argument '%1'"),
                                                                  {Printable(operands[2])})),
                    CliStatus::BadInput);
    }
    // The method name is widened the same way the main command line's arguments are, then looked
    // up. A negative result means an unknown name.
    const std::int32_t method = FindOtpServerMethod(WidenArgument(operands[0]));
    if (method < 0) {
        return Fail(
            err,
            "book forget: "
                + FillPlaceholders(Tr("Terminal", "unknown method '%1'; use otp-md4, otp-md5, otp-sha1 or otp-rmd160"),
                                   {Printable(operands[0])}),
            CliStatus::BadInput);
    }
    // The seed is widened, trimmed and turned into the book's key exactly as the calculation does,
    // so the same SEED typed for an answer finds its entry. A seed made only of white space
    // becomes empty here.
    const std::string seed = SeedBookKey(CalculatedSeed(operands[1]));
    if (seed.empty()) {
        return Fail(err, "book forget: " + std::string(Tr("Terminal", "SEED is empty")), CliStatus::BadInput);
    }
    const std::string folder = Folder(err);
    if (folder.empty()) {
        return kFailed;
    }
    // The description is built from the lookup key, escaped by Shown, because it comes from the
    // command line.
    const std::string named = MethodName(method) + ' ' + Shown(seed);
    bool found = false;
    // `found` is set by the call. The warning is checked first, because a failed write says
    // nothing reliable about `found`.
    const std::string warning = ForgetSeedBookEntryFile(folder, method, seed, Now(), found);
    if (!warning.empty()) {
        return Fail(err, "book forget: " + Printable(TranslateSeedBookWarning(warning, TrSeedBook)));
    }
    // A seed the book does not have is status 1, as the usage text lists it.
    if (!found) {
        //: %1 the method and seed.
        return Fail(err, "book forget: " + FillPlaceholders(Tr("Terminal", "the seed book has no %1"), {named}));
    }
    //: %1 the method and seed.
    Say(err, FillPlaceholders(Tr("Terminal", "forgot %1; an export carries that to other devices"), {named}));
    return kOk;
}

}  // namespace

int RunBookCommand(std::span<const std::string_view> args, const BookCommandStreams& streams)
{
    // With no command at all, the result is status 2 with the list of commands.
    if (args.empty()) {
        return Fail(
            streams.err,
            "book: "
                + std::string(
                    Tr("Terminal", "a command is needed: list, export, import or forget (quillet-cli book --help)")),
            CliStatus::BadInput);
    }
    const std::string_view command = args.front();
    const auto rest = args.subspan(1);
    // Help is taken here only as the first word. "book list --help" and the like reach the
    // handler's ParseSubcommand instead.
    if (command == "-h" || command == "--help") {
        return PrintUsage(streams.out);
    }
    if (command == "list") {
        return List(rest, streams);
    }
    if (command == "export") {
        return Export(rest, streams);
    }
    if (command == "import") {
        return Import(rest, streams);
    }
    if (command == "forget") {
        return Forget(rest, streams);
    }
    // Any other word is rejected with status 2 and shown through Printable, since it comes from
    // the command line.
    return Fail(streams.err,
                "book: "
                    + FillPlaceholders(Tr("Terminal", "unknown command '%1'; use list, export, import or forget"),
                                       {Printable(command)}),
                CliStatus::BadInput);
}
