#include "terminal/live_challenge.h"

#include "core/challenge.h"
#include "core/methods.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// Stands for every cell that can be no part of a challenge. DEL itself is never
// shown, so no byte of output is ever mistaken for it.
constexpr char kHidden = '\x7f';

// Decoded units besides ASCII and the C1 controls 0x80-0x9F: a character
// outside ASCII, or a byte that is no UTF-8, shown as one cell of unknown width.
constexpr int kOtherCharacter = 0x100;

constexpr int kEsc = 0x1b;

// Far beyond any sequence a program sends ("38;2;255;255;255;48;2;..." is 40).
constexpr std::size_t kMaxSequence = 128;
// Terminals keep only so many parameters; past this, a parameter that would
// make text readable again is not trusted, one that hides it still is.
constexpr std::size_t kMaxTrustedParameters = 16;
// A challenge and its prompt take a line or two; longer lines are no prompt.
constexpr std::size_t kMaxLineCells = 256;
constexpr std::size_t kKeptLines = 6;
constexpr std::size_t kTabWidth = 8;

// A parameter's value is read no further than this: no mode or attribute is larger.
constexpr std::uint32_t kParameterCeiling = 100000;

constexpr std::u16string_view kPromptPunctuation = u",;:.";

// The words a program asks with after a challenge. One that ends another comes first.
constexpr std::u16string_view kPromptPhrases[] = {
    u"s/key password", u"one-time password", u"otp password", u"otp response",
    u"pass phrase",    u"passphrase",        u"password",     u"response",
};

// DEC private modes that change nothing about where text goes or how it reads:
// cursor keys, smooth scroll, reverse video, autorepeat, cursor blink and
// visibility, the mouse reports, focus events, the meta key, bracketed paste.
constexpr std::uint32_t kHarmlessPrivateModes[] = {1,    4,    5,    8,    9,    12,   25,   1000, 1001, 1002,
                                                   1003, 1004, 1005, 1006, 1007, 1015, 1016, 1034, 1035, 1036,
                                                   1037, 1039, 1042, 1043, 2004};

bool IsAlternateScreenMode(std::uint32_t mode)
{
    return mode == 47 || mode == 1047 || mode == 1049;
}

constexpr std::uint32_t kSynchronizedOutputMode = 2026;
constexpr std::uint32_t kInsertMode = 4;

struct Parameter {
    std::uint32_t value = 0;  // an empty parameter reads 0
    bool hasSubParameters = false;
};

/** The ';'-separated parameters of `text`, at most `std::size(out)`; how many there were in all. */
template <std::size_t N>
std::size_t ReadParameters(std::string_view text, std::array<Parameter, N>& out, bool& malformed)
{
    std::size_t count = 0;
    Parameter current;
    bool inSubParameter = false;
    malformed = false;
    for (const char c : text) {
        if (c == ';') {
            if (count < N)
                out[count] = current;
            ++count;
            current = {};
            inSubParameter = false;
        } else if (c == ':') {
            current.hasSubParameters = true;
            inSubParameter = true;
        } else if (c >= '0' && c <= '9') {
            if (!inSubParameter)
                current.value = std::min<std::uint32_t>(current.value * 10 + std::uint32_t(c - '0'), kParameterCeiling);
        } else {
            malformed = true;
        }
    }
    if (count < N)
        out[count] = current;
    return count + 1;
}

bool IsPromptFiller(char16_t c)
{
    return IsOtpWhiteSpace(c) || kPromptPunctuation.find(c) != std::u16string_view::npos;
}

char16_t LowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

/** Whether `text` up to `end` finishes with `phrase` as words of their own, in any letter case. */
bool EndsWithPhrase(std::u16string_view text, std::size_t end, std::u16string_view phrase)
{
    if (end < phrase.size())
        return false;
    const std::size_t start = end - phrase.size();
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (LowerAscii(text[start + i]) != phrase[i])
            return false;
    }
    return start == 0 || IsPromptFiller(text[start - 1]);
}

bool AllAsciiDigits(std::u16string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

/** The count's value, or nothing when it is past the 32-bit range, which ParseOtpCount only saturates. */
std::optional<std::int32_t> CountValue(std::u16string_view digits)
{
    const std::int32_t value = ParseOtpCount(digits);
    if (value != std::numeric_limits<std::int32_t>::max())
        return value;
    const std::size_t significant = std::min(digits.find_first_not_of(u'0'), digits.size());
    if (digits.substr(significant) != u"2147483647")
        return std::nullopt;
    return value;
}

struct FoundChallenge {
    OtpServerLine line;
    std::int32_t count;
    std::u16string seed;
};

/** The challenge that is all of `text`: one server line with a count of digits and an RFC 2289 seed. */
std::optional<FoundChallenge> ReadChallenge(std::u16string_view text)
{
    std::optional<OtpServerLine> line = SplitOtpServerLine(text);
    if (!line)
        return std::nullopt;
    const std::u16string_view challenge = line->challenge;
    const std::size_t space = challenge.find(u' ');
    if (space == std::u16string_view::npos)
        return std::nullopt;
    const std::u16string_view digits = challenge.substr(0, space);
    const std::u16string_view seed = TrimOtpSeed(challenge.substr(space + 1));
    if (!AllAsciiDigits(digits) || !IsRfc2289Seed(seed))
        return std::nullopt;
    const std::optional<std::int32_t> count = CountValue(digits);
    if (!count)
        return std::nullopt;
    return FoundChallenge{std::move(*line), *count, std::u16string(seed)};
}

}  // namespace

std::string LiveChallenge::Canonical() const
{
    if (method < 0 || std::size_t(method) >= std::size(kOtpMethodNames))
        return {};
    return std::string(kOtpMethodNames[method]) + ' ' + std::to_string(count) + ' ' + seed;
}

void LiveChallengeWatch::Output(std::string_view bytes, Clock::time_point now)
{
    if (bytes.empty())
        return;
    lastOutput_ = now;
    for (const char byte : bytes) {
        ++outputSize_;
        Decode(static_cast<unsigned char>(byte));
    }
}

bool LiveChallengeWatch::AlternateScreen() const noexcept
{
    return alternate_;
}

std::uint64_t LiveChallengeWatch::OutputSize() const noexcept
{
    return outputSize_;
}

void LiveChallengeWatch::Decode(unsigned char byte)
{
    if (utf8Due_ > 0) {
        if (byte >= 0x80 && byte <= 0xbf) {
            --utf8Due_;
            // U+0080-U+009F are the C1 controls, which terminals obey in UTF-8 too.
            if (utf8Lead_ == 0xc2 && byte <= 0x9f)
                Take(byte);
            else if (utf8Due_ == 0)
                Take(kOtherCharacter);
            return;
        }
        // A character cut short shows as one replacement; this byte starts afresh.
        utf8Due_ = 0;
        Take(kOtherCharacter);
    }
    utf8Lead_ = byte;
    if (byte < 0xa0) {
        // ASCII, or a C1 control in its 8-bit form (0x9b is CSI).
        Take(byte);
    } else if (byte >= 0xc2 && byte <= 0xdf) {
        utf8Due_ = 1;
    } else if (byte >= 0xe0 && byte <= 0xef) {
        utf8Due_ = 2;
    } else if (byte >= 0xf0 && byte <= 0xf4) {
        utf8Due_ = 3;
    } else {
        Take(kOtherCharacter);
    }
}

void LiveChallengeWatch::Begin(Parse state)
{
    parse_ = state;
    sequence_.clear();
    sequenceTooLong_ = false;
}

void LiveChallengeWatch::Collect(int byte)
{
    if (sequence_.size() < kMaxSequence)
        sequence_.push_back(static_cast<char>(byte));
    else
        sequenceTooLong_ = true;
}

void LiveChallengeWatch::Take(int unit)
{
    // What every state obeys, as terminals do: ESC starts over (and so ends a
    // string), CAN and SUB cancel, a C1 control acts as its ESC form.
    if (unit == kEsc) {
        Begin(Parse::Escape);
        return;
    }
    if (unit == 0x18 || unit == 0x1a) {
        Begin(Parse::Ground);
        if (unit == 0x1a)
            Print(kHidden, true);  // shown as an error mark
        return;
    }
    if (unit >= 0x80 && unit <= 0x9f) {
        Begin(Parse::Ground);
        if (unit != 0x9c)  // ST only ends a string
            EscapeDispatch(unit - 0x40);
        return;
    }

    switch (parse_) {
    case Parse::Ground:
        if (unit == kOtherCharacter)
            Print(kHidden, false);
        else if (unit >= 0x20 && unit < 0x7f)
            PrintAscii(unit);
        else if (unit < 0x20)
            Control(unit);
        return;
    case Parse::Escape:
        if (unit < 0x20) {
            Control(unit);
        } else if (unit < 0x30) {
            Collect(unit);
        } else if (unit < 0x7f) {
            parse_ = Parse::Ground;  // the intermediates stay for the dispatch
            EscapeDispatch(unit);
        } else if (unit == kOtherCharacter) {
            Begin(Parse::Ground);
            Uncertain();
        }
        return;
    case Parse::Csi: {
        const bool intermediates = !sequence_.empty() && sequence_.back() >= 0x20 && sequence_.back() < 0x30;
        if (unit < 0x20) {
            Control(unit);
        } else if (unit < 0x30) {
            Collect(unit);
        } else if (unit < 0x40) {
            // A private marker only leads; parameters never follow intermediates.
            const bool marker = unit >= '<';
            if (intermediates || (marker && (!sequence_.empty() || sequenceTooLong_)))
                parse_ = Parse::CsiIgnore;
            else
                Collect(unit);
        } else if (unit < 0x7f) {
            parse_ = Parse::Ground;
            CsiDispatch(unit);
        } else if (unit == kOtherCharacter) {
            parse_ = Parse::CsiIgnore;
        }
        return;
    }
    case Parse::CsiIgnore:
        if (unit < 0x20) {
            Control(unit);
        } else if (unit >= 0x40 && unit < 0x7f) {
            Begin(Parse::Ground);
            Uncertain();
        }
        return;
    case Parse::Osc:
        if (unit == 0x07)
            Begin(Parse::Ground);
        return;
    case Parse::String:
        return;
    }
}

void LiveChallengeWatch::Control(int code)
{
    switch (code) {
    case 0x08:
        Backspace();
        break;
    case 0x09:
        Tab();
        break;
    case 0x0a:
    case 0x0b:
    case 0x0c:
        LineFeed();
        break;
    case 0x0d:
        CarriageReturn();
        break;
    case 0x0e:
        shiftedIn_ = 1;
        break;
    case 0x0f:
        shiftedIn_ = 0;
        break;
    default:
        break;
    }
}

void LiveChallengeWatch::EscapeDispatch(int final)
{
    // The escape's intermediates are in sequence_, from Parse::Escape.
    const std::string_view intermediates = sequence_;
    if (intermediates.empty() && !sequenceTooLong_) {
        switch (final) {
        case '[':
            Begin(Parse::Csi);
            return;
        case ']':
            Begin(Parse::Osc);
            return;
        case 'P':  // DCS: sixel images and the like draw at the cursor
        case 'X':  // SOS
        case '^':  // PM
        case '_':  // APC: images again
            Begin(Parse::String);
            Uncertain();
            return;
        case 'c':
            Reset();
            return;
        case 'H':
            tabStopsChanged_ = true;
            return;
        case 'N':
        case 'O':
            singleShift_ = final == 'N' ? 2 : 3;
            return;
        case 'n':
        case 'o':
            shiftedIn_ = final == 'n' ? 2 : 3;
            return;
        case '=':   // keypad modes
        case '>':
        case '\\':  // ST, the end of a string already ended
        case 'Z':   // identify: answered, not shown
        case '|':   // shifts into the right half, which UTF-8 has no use for
        case '}':
        case '~':
            return;
        default:
            // Saving or restoring the cursor, index, reverse index, next line and
            // anything not known here: the cursor may be anywhere now.
            Uncertain();
            return;
        }
    }

    // Designations of character sets: G0-G3 from "(", ")", "*", "+" (94
    // characters) or "-", ".", "/" (96), multi-byte ones after "$". Only ASCII
    // shows a challenge as it is; DEC's line drawing turns letters into lines.
    const std::string_view designators = "()*+-./";
    const char first = intermediates.empty() ? '\0' : intermediates.front();
    if (first == '$' || designators.find(first) != std::string_view::npos) {
        const char which = first == '$' && intermediates.size() > 1 ? intermediates[1] : first;
        const std::size_t at = designators.find(which);
        const int set = at == std::string_view::npos ? 0 : int(at < 4 ? at : at - 3);
        asciiSet_[std::size_t(set)] = !sequenceTooLong_ && intermediates.size() == 1 && at < 4 && final == 'B';
        return;
    }
    if (first == ' ' && !sequenceTooLong_)
        return;  // 7- or 8-bit controls in replies, conformance levels
    // Line attributes, the screen alignment test, other coding systems.
    Uncertain();
}

void LiveChallengeWatch::CsiDispatch(int final)
{
    const char marker = !sequence_.empty() && sequence_.front() >= '<' ? sequence_.front() : '\0';
    if (sequenceTooLong_) {
        // Its parameters are lost; assume the worst of what it may have done.
        Uncertain();
        if (marker == '\0' && final == 'm')
            concealed_ = true;
        else if (marker == '?' && (final == 'h' || final == 'l'))
            EnterAlternateScreen();
        return;
    }

    std::string_view parameters = sequence_;
    if (marker != '\0')
        parameters.remove_prefix(1);
    const std::size_t intermediatesAt = std::min(parameters.find_first_of(" !\"#$%&'()*+,-./"), parameters.size());
    const std::string_view intermediates = parameters.substr(intermediatesAt);
    parameters = parameters.substr(0, intermediatesAt);

    if (!intermediates.empty()) {
        // "CSI 2 SP q" shapes the cursor; the rest (soft reset, rectangles...) may change anything.
        if (!(marker == '\0' && intermediates == " " && final == 'q'))
            Uncertain();
        return;
    }
    switch (marker) {
    case '\0':
        switch (final) {
        case 'm':
            Sgr(parameters);
            return;
        case 'K':
            EraseInLine(parameters);
            return;
        case 'h':
        case 'l':
            AnsiModes(parameters, final == 'h');
            return;
        case 'c':  // device attributes and status: answered, not shown
        case 'n':
            return;
        case 'g':
            tabStopsChanged_ = true;
            Uncertain();
            return;
        default:
            // Cursor movement, erasing the display, scrolling, inserting or
            // deleting characters and lines, saving the cursor, window changes.
            Uncertain();
            return;
        }
    case '?':
        if (final == 'h' || final == 'l') {
            PrivateModes(parameters, final == 'h');
            return;
        }
        if (final == 'W')
            tabStopsChanged_ = true;
        // Reports and the keyboard protocol's queries are answered, not shown.
        if (final != 'n' && final != 'u')
            Uncertain();
        return;
    default:
        // '<', '=', '>': reports, key modifiers, the keyboard protocol.
        if (std::string_view("cmnqtu").find(char(final)) == std::string_view::npos)
            Uncertain();
        return;
    }
}

void LiveChallengeWatch::Sgr(std::string_view parameters)
{
    std::array<Parameter, kMaxSequence / 2 + 1> list;
    bool malformed = false;
    const std::size_t count = ReadParameters(parameters, list, malformed);
    const bool trusted = count <= kMaxTrustedParameters && !malformed;
    for (std::size_t i = 0; i < count; ++i) {
        const Parameter& p = list[i];
        if (p.value == 8) {
            concealed_ = true;
        } else if (p.value == 0 || p.value == 28) {
            if (trusted)
                concealed_ = false;
        } else if ((p.value == 38 || p.value == 48 || p.value == 58) && !p.hasSubParameters && i + 1 < count) {
            // An extended colour's own numbers ("38;5;8", "48;2;0;0;0") are no attributes.
            if (list[i + 1].value == 5)
                i += 2;
            else if (list[i + 1].value == 2)
                i += 4;
        }
    }
    if (malformed)
        concealed_ = true;
}

void LiveChallengeWatch::PrivateModes(std::string_view parameters, bool set)
{
    std::array<Parameter, kMaxSequence / 2 + 1> list;
    bool malformed = false;
    const std::size_t count = ReadParameters(parameters, list, malformed);
    const bool trusted = count <= kMaxTrustedParameters && !malformed;
    bool alternate = false;
    bool unknown = malformed;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t mode = list[i].value;
        if (IsAlternateScreenMode(mode)) {
            alternate = true;
        } else if (mode == kSynchronizedOutputMode) {
            if (set || trusted)
                synchronized_ = set;
        } else if (list[i].hasSubParameters
                   || std::find(std::begin(kHarmlessPrivateModes), std::end(kHarmlessPrivateModes), mode)
                          == std::end(kHarmlessPrivateModes)) {
            unknown = true;
        }
    }
    if (unknown)
        Uncertain();
    if (alternate) {
        if (set || !trusted)
            EnterAlternateScreen();
        else
            LeaveAlternateScreen();
    }
}

void LiveChallengeWatch::AnsiModes(std::string_view parameters, bool set)
{
    std::array<Parameter, kMaxSequence / 2 + 1> list;
    bool malformed = false;
    const std::size_t count = ReadParameters(parameters, list, malformed);
    const bool trusted = count <= kMaxTrustedParameters && !malformed;
    bool unknown = malformed;
    for (std::size_t i = 0; i < count; ++i) {
        // Insert mode shifts what is already there instead of overwriting it.
        if (list[i].value == kInsertMode && !list[i].hasSubParameters) {
            if (set || trusted)
                insert_ = set;
        } else {
            unknown = true;
        }
    }
    if (unknown)
        Uncertain();
}

void LiveChallengeWatch::EraseInLine(std::string_view parameters)
{
    if (alternate_ || uncertain_)
        return;
    std::array<Parameter, 1> list;
    bool malformed = false;
    const std::size_t count = ReadParameters(parameters, list, malformed);
    const std::uint32_t which = list[0].value;
    if (malformed || count > 1 || list[0].hasSubParameters || which > 2) {
        Uncertain();
        return;
    }
    Line& line = current_;
    if (which == 0 && column_ >= line.cells.size())
        return;
    if (!Exact()) {
        Uncertain();
        return;
    }
    if (which == 0) {
        line.cells.resize(column_);
        line.writtenAt.resize(column_);
        return;
    }
    // Erased cells are blank; trailing blanks need no cells of their own.
    const std::size_t end = which == 1 ? std::min(column_ + 1, line.cells.size()) : line.cells.size();
    std::fill_n(line.cells.begin(), end, ' ');
    std::fill_n(line.writtenAt.begin(), end, outputSize_);
}

void LiveChallengeWatch::PrintAscii(int code)
{
    const int set = singleShift_ >= 0 ? singleShift_ : shiftedIn_;
    singleShift_ = -1;
    const bool shown = !concealed_ && (code == ' ' || asciiSet_[std::size_t(set)]);
    Print(shown ? static_cast<char>(code) : kHidden, true);
}

void LiveChallengeWatch::Print(char cell, bool oneColumn)
{
    if (!oneColumn)
        singleShift_ = -1;
    if (alternate_ || uncertain_)
        return;
    Line& line = current_;
    if (column_ < line.cells.size()) {
        // Over what is there, cell for cell only where both are known to be one column.
        if (!Exact() || !oneColumn || insert_) {
            Uncertain();
            return;
        }
        line.cells[column_] = cell;
        line.writtenAt[column_] = outputSize_;
    } else if (column_ < kMaxLineCells) {
        line.cells.push_back(cell);
        line.writtenAt.push_back(outputSize_);
    } else {
        // Far wider than any prompt; where the terminal wrapped it is not known.
        Uncertain();
        return;
    }
    ++column_;
    if (!oneColumn) {
        columnKnown_ = false;
        columnsExact_ = false;
    }
}

void LiveChallengeWatch::Backspace()
{
    if (alternate_ || uncertain_)
        return;
    if (!columnKnown_ || (!columnsExact_ && column_ > 0)) {
        Uncertain();
        return;
    }
    if (column_ > 0)
        --column_;
}

void LiveChallengeWatch::Tab()
{
    if (alternate_ || uncertain_)
        return;
    Line& line = current_;
    const bool stopsKnown = Exact() && !tabStopsChanged_;
    if (column_ < line.cells.size() && !stopsKnown) {
        Uncertain();
        return;
    }
    // A tab moves over what is there without erasing it; past the end it leaves blanks.
    const std::size_t stop = stopsKnown ? (column_ / kTabWidth + 1) * kTabWidth : line.cells.size() + 1;
    if (stop > kMaxLineCells) {
        Uncertain();
        return;
    }
    if (stop > line.cells.size()) {
        line.cells.resize(stop, ' ');
        line.writtenAt.resize(stop, outputSize_);
    }
    column_ = stop;
    if (!stopsKnown) {
        columnKnown_ = false;
        columnsExact_ = false;
    }
}

void LiveChallengeWatch::CarriageReturn()
{
    if (alternate_)
        return;
    column_ = 0;
    columnKnown_ = true;
}

void LiveChallengeWatch::LineFeed()
{
    if (alternate_)
        return;
    Line next;
    // A line feed keeps the column: the cells left of it on the next row are
    // whatever was there, which is nothing a challenge may start from.
    if (column_ > 0 || !columnKnown_) {
        const bool exact = Exact() && !uncertain_;
        const std::size_t unknown = exact ? column_ : 1;
        next.cells.assign(unknown, kHidden);
        next.writtenAt.assign(unknown, outputSize_);
        columnKnown_ = exact;
        columnsExact_ = exact;
        column_ = unknown;
    } else {
        columnKnown_ = true;
        columnsExact_ = true;
    }
    if (uncertain_) {
        current_.cells.assign(1, kHidden);
        current_.writtenAt.assign(1, outputSize_);
        uncertain_ = false;
    }
    lines_.push_back(std::move(current_));
    if (lines_.size() > kKeptLines)
        lines_.pop_front();
    current_ = std::move(next);
}

void LiveChallengeWatch::Uncertain()
{
    if (alternate_)
        return;
    uncertain_ = true;
    columnKnown_ = false;
    columnsExact_ = false;
}

void LiveChallengeWatch::EnterAlternateScreen()
{
    // The main screen's text stays as it was, to be shown again on the way back.
    alternate_ = true;
}

void LiveChallengeWatch::LeaveAlternateScreen()
{
    alternate_ = false;
    // The cursor is back where it was saved, or where the alternate screen left it.
    Uncertain();
}

void LiveChallengeWatch::Reset()
{
    // A full reset clears the screen and homes the cursor: nothing before it is shown.
    const std::uint64_t size = outputSize_;
    const Clock::time_point last = lastOutput_;
    *this = LiveChallengeWatch();
    outputSize_ = size;
    lastOutput_ = last;
}

std::optional<LiveChallenge> LiveChallengeWatch::Live(Clock::time_point now) const
{
    if (alternate_ || synchronized_ || uncertain_ || parse_ != Parse::Ground || utf8Due_ > 0 || outputSize_ == 0
        || now - lastOutput_ < kLiveChallengeQuiet)
        return std::nullopt;
    // The cursor waits after the prompt, not before text of its own line.
    if (std::any_of(current_.cells.begin() + std::ptrdiff_t(column_), current_.cells.end(),
                    [](char cell) { return cell != ' '; }))
        return std::nullopt;

    // The kept lines as one text, with the offset each character was written at.
    std::u16string text;
    std::vector<std::uint64_t> writtenAt;
    for (auto line = lines_.begin();; ++line) {
        const Line& shown = line == lines_.end() ? current_ : *line;
        if (line != lines_.begin()) {
            text += u'\n';
            writtenAt.push_back(0);
        }
        for (const char cell : shown.cells)
            text += static_cast<char16_t>(static_cast<unsigned char>(cell));
        writtenAt.insert(writtenAt.end(), shown.writtenAt.begin(), shown.writtenAt.end());
        if (line == lines_.end())
            break;
    }

    // Back over the prompt: white space and punctuation around at most one phrase.
    std::size_t end = text.size();
    const auto skipFiller = [&text, &end] {
        while (end > 0 && IsPromptFiller(text[end - 1]))
            --end;
    };
    skipFiller();
    for (const std::u16string_view phrase : kPromptPhrases) {
        if (EndsWithPhrase(text, end, phrase)) {
            end -= phrase.size();
            skipFiller();
            break;
        }
    }

    // The challenge's words, all on one line: method, count, seed and perhaps "ext".
    std::size_t starts[4]{};
    std::size_t words = 0;
    for (std::size_t at = end; words < std::size(starts);) {
        const std::size_t wordEnd = at;
        while (at > 0 && !IsOtpWhiteSpace(text[at - 1]))
            --at;
        if (at == wordEnd)
            break;
        starts[words++] = at;
        while (at > 0 && text[at - 1] == u' ')
            --at;
        if (at == 0 || text[at - 1] == u'\n')
            break;
    }
    for (const std::size_t take : {std::size_t(3), std::size_t(4)}) {
        if (words < take)
            break;
        const std::size_t start = starts[take - 1];
        std::optional<FoundChallenge> found = ReadChallenge(std::u16string_view(text).substr(start, end - start));
        if (!found)
            continue;
        LiveChallenge live;
        live.method = found->line.method;
        live.count = found->count;
        live.seed.assign(found->seed.begin(), found->seed.end());
        live.seenAt = writtenAt[end - 1];
        return live;
    }
    return std::nullopt;
}
