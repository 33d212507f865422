// The web app's only way into the core, in the manner of a C library's API: the
// caller creates a calculation handle, writes its texts into the handle's input
// area, starts, steps and finishes the calculation, reads the results field by
// field, and frees the handle. Each call that can fail or go on answers with one
// of the codes of quillet_codes.h. The module keeps no state of its own outside
// the handles.
//
// Texts cross as UTF-16 units, as JavaScript strings hold them, so the core sees
// the pass phrase exactly as the form's field hands it over.

#include "book/seed_book.h"
#include "book/seed_book_transfer.h"
#include "core/challenge.h"
#include "core/otp.h"
#include "core/wipe.h"
#include "quillet/version.h"
#include "web/quillet_codes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A challenge as long as the longest pass phrase fits beside it.
constexpr std::int32_t kChallengeMaxUnits = 65536;
constexpr std::int32_t kInputUnits = kChallengeMaxUnits + kPassPhraseMaxUnits;
#define QUILLET_COUNT(...) +1
constexpr std::int32_t kFieldCount = 0 QUILLET_RESULT_FIELDS(QUILLET_COUNT);
constexpr std::int32_t kValueCount = 0 QUILLET_RESULT_VALUES(QUILLET_COUNT);
#undef QUILLET_COUNT

}  // namespace

/** One calculation and the texts on their way in and out of it. */
struct quillet_calc {
    COtpStepper stepper;
    char16_t input[kInputUnits] = {};
    std::u16string fields[kFieldCount];
    std::int32_t values[kValueCount] = {};

    // The seed book as last read (quillet_book), and what an answer leaves in it:
    // the challenge started, with the check of its pass phrase when `checked`, and
    // the salt that check was made with; what the book said of it, and whether
    // the user went on past its questions.
    std::optional<SeedBook> book;
    std::optional<SeedBookChallenge> challenge;
    bool checked = false;
    SeedBookSalt checkSalt{};
    std::optional<SeedBookVerdict> verdict;
    bool forced = false;
    bool answered = false;
    // The book's entries as listed (forgotten ones are not), and the import last worked out on it.
    std::vector<const SeedBookEntry*> listed;
    std::optional<SeedBookImport> import;

    ~quillet_calc() { WipeUnits(input, kInputUnits); }
};

namespace {

/** A code or field as it crosses the boundary. */
template <class Enum>
constexpr std::int32_t Value(Enum value) noexcept
{
    return static_cast<std::int32_t>(value);
}

/**
 * The digests' frames lie below the stack pointer once they return, in linear
 * memory the module keeps: a pass, or the pass phrase on its way into bytes,
 * could still be read there. A call that claims that room and wipes it clears it.
 */
[[gnu::noinline]] void WipeStackBelow() noexcept
{
    unsigned char room[32768];
    WipeBytes(room, sizeof room, 0);
}

/** The code of a calculation's outcome. */
QuilletCode CodeOf(OtpOutcome outcome) noexcept
{
    switch (outcome) {
    case OtpOutcome::Ok:
        return QuilletCode::Ok;
    case OtpOutcome::BadChallenge:
        return QuilletCode::BadChallenge;
    case OtpOutcome::UnknownMethod:
        return QuilletCode::UnknownMethod;
    case OtpOutcome::Cancelled:
        break;
    }
    return QuilletCode::Cancelled;
}

/**
 * What a start would say before its first pass: the core's check of challenge
 * and method, then the pass phrase's length. Ok when it would run.
 */
QuilletCode Check(const quillet_calc& calc, std::int32_t method, std::int32_t challengeUnits, std::int32_t passUnits)
{
    // A challenge too long for the input area could never have been written into it.
    if (challengeUnits < 0 || challengeUnits > kChallengeMaxUnits)
        return QuilletCode::BadChallenge;
    const QuilletCode code = CodeOf(CheckOtpRequest(method, std::u16string_view(calc.input, challengeUnits)));
    if (code != QuilletCode::Ok)
        return code;
    if (passUnits < 0 || passUnits > kPassPhraseMaxUnits)
        return QuilletCode::PassPhraseTooLong;
    return QuilletCode::Ok;
}

void SetValue(quillet_calc& calc, QuilletValue item, std::int64_t value) noexcept
{
    calc.values[Value(item)] = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, INT32_MAX));
}

void SetVerdict(quillet_calc& calc, const SeedBookVerdict& verdict)
{
    SetValue(calc, QuilletValue::Known, verdict.known);
    SetValue(calc, QuilletValue::Last, verdict.last);
    SetValue(calc, QuilletValue::Count, verdict.count);
    SetValue(calc, QuilletValue::CheckFailed, verdict.checkFailed);
    SetValue(calc, QuilletValue::AskSkipped, verdict.askSkipped);
    SetValue(calc, QuilletValue::Skipped, verdict.skipped);
    SetValue(calc, QuilletValue::LowCount, verdict.lowCount);
    SetValue(calc, QuilletValue::AboveLast, verdict.aboveLast);
    SetValue(calc, QuilletValue::GivenAway, verdict.givenAway);
    SetValue(calc, QuilletValue::Unrecorded, verdict.unrecorded);
    SetValue(calc, QuilletValue::ImportedLast, verdict.importedLast);
}

void SetText(quillet_calc& calc, QuilletField field, std::string_view text)
{
    calc.fields[Value(field)].assign(text.begin(), text.end());
}

void SetBookText(quillet_calc& calc, const SeedBook& book)
{
    SetText(calc, QuilletField::BookText, FormatSeedBook(book));
}

/** Whatever was worked out on the book the handle held goes with it. */
void ForgetWorkings(quillet_calc& calc) noexcept
{
    calc.listed.clear();
    calc.import.reset();
}

static_assert(Value(QuilletChangeKind::Added) == Value(SeedBookChange::Kind::Added)
              && Value(QuilletChangeKind::Lowered) == Value(SeedBookChange::Kind::Lowered)
              && Value(QuilletChangeKind::Restarted) == Value(SeedBookChange::Kind::Restarted)
              && Value(QuilletChangeKind::Forgotten) == Value(SeedBookChange::Kind::Forgotten)
              && Value(QuilletChangeKind::GivenAway) == Value(SeedBookChange::Kind::GivenAway));

}  // namespace

extern "C" {

/** A new calculation handle; null when the module has no room for it. */
quillet_calc* quillet_create()
{
    return new (std::nothrow) quillet_calc;
}

/** Frees a handle, wiping whatever it still holds. */
void quillet_free(quillet_calc* calc)
{
    delete calc;
}

/** The handle's input area, when `units` fit in it; null otherwise. */
char16_t* quillet_input(quillet_calc* calc, std::int32_t units)
{
    return units >= 0 && units <= kInputUnits ? calc->input : nullptr;
}

/**
 * The `units` units at the input area as a pasted server line: -1 when it is
 * none, otherwise its method index, with the challenge that is left in the
 * LineChallenge field.
 */
std::int32_t quillet_split(quillet_calc* calc, std::int32_t units)
{
    if (units < 0 || units > kInputUnits)
        return -1;
    std::optional<OtpServerLine> line = SplitOtpServerLine(std::u16string_view(calc->input, units));
    if (!line)
        return -1;
    calc->fields[Value(QuilletField::LineChallenge)] = std::move(line->challenge);
    return line->method;
}

/**
 * Checks method and challenge (`challengeUnits` units at the input area), and the
 * length of a pass phrase still to come, as quillet_start would: Ok when a start
 * would run, otherwise the refusal it would give.
 */
std::int32_t quillet_check(quillet_calc* calc, std::int32_t method, std::int32_t challengeUnits, std::int32_t passUnits)
{
    return Value(Check(*calc, method, challengeUnits, passUnits));
}

/**
 * Reads the seed book's text, `units` units at the input area, into the handle,
 * for a start that checks (quillet_start), a merge or a forget. An empty text is
 * a new book: with a new salt, or with the salt of the empty book this handle
 * read before, so that a check made with it still holds. Ok; BookDamaged when
 * lines were dropped (the Dropped value), the rest is read; BookTooNew when a
 * later version wrote it, and BookTooLarge when it is more units than the input
 * area holds (nothing was written there): then the handle has no book, so
 * nothing read before is merged into and written over the book as it stands.
 */
std::int32_t quillet_book(quillet_calc* calc, std::int32_t units)
{
    SetValue(*calc, QuilletValue::Dropped, 0);
    ForgetWorkings(*calc);
    if (units < 0)
        return Value(QuilletCode::Misuse);
    if (units > kInputUnits) {
        calc->book.reset();
        return Value(QuilletCode::BookTooLarge);
    }
    std::string text(static_cast<std::size_t>(units), '\0');
    // The book is ASCII; a unit past one byte is damage, never another byte's disguise.
    std::transform(calc->input, calc->input + units, text.begin(),
                   [](char16_t unit) { return static_cast<char>(unit > 0xff ? 0xff : unit); });
    WipeUnits(calc->input, kInputUnits);
    SeedBookText read = ParseSeedBook(text, calc->book ? calc->book->salt : NewSeedBookSalt());
    SetValue(*calc, QuilletValue::Dropped, static_cast<std::int64_t>(read.dropped));
    if (read.status == SeedBookText::Status::TooNew) {
        calc->book.reset();
        return Value(QuilletCode::BookTooNew);
    }
    calc->book = std::move(read.book);
    return Value(read.status == SeedBookText::Status::Damaged ? QuilletCode::BookDamaged : QuilletCode::Ok);
}

/**
 * Starts a calculation on `challengeUnits` units of challenge at the input area
 * and the `passUnits` units of pass phrase right behind them (not written when
 * they are too many), for quillet_judge. With `remember`, the check of the pass
 * phrase is made first with the salt of the book the handle holds (a third of a
 * second or so: PBKDF2 with kSeedBookCheckIterations rounds), for quillet_judge
 * and quillet_merge. The whole input area is wiped before this returns. Ok: the
 * passes are under way (quillet_step); Misuse to remember without a book;
 * otherwise the refusal.
 */
std::int32_t quillet_start(quillet_calc* calc, std::int32_t method, std::int32_t challengeUnits, std::int32_t passUnits,
                           std::int32_t rfcSha1, std::int32_t remember)
{
    QuilletCode code = Check(*calc, method, challengeUnits, passUnits);
    calc->challenge.reset();
    calc->checked = false;
    calc->verdict.reset();
    calc->forced = false;
    calc->answered = false;
    if (code == QuilletCode::Ok && remember != 0 && !calc->book)
        code = QuilletCode::Misuse;
    if (code == QuilletCode::Ok) {
        OtpRequest request{method, std::u16string(calc->input, challengeUnits),
                           std::u16string(calc->input + challengeUnits, passUnits)};
        const ScopedWipe wipePassPhrase(request.passPhrase);
        WipeUnits(calc->input, kInputUnits);
        const std::optional<OtpChallenge> parsed = ParseOtpChallenge(request.challenge);
        calc->challenge = SeedBookChallenge{method, SeedBookKey(parsed->seed), parsed->count, 0};
        if (remember != 0) {
            // The pass phrase is wiped once the chain has its first pass, so its check is made now.
            calc->challenge->check = SeedBookCheck(request.passPhrase, calc->book->salt);
            calc->checkSalt = calc->book->salt;
            calc->checked = true;
        }
        code = CodeOf(calc->stepper.Start(request, rfcSha1 != 0 ? OtpFoldOrder::RfcSha1 : OtpFoldOrder::DigestBytes));
    }
    WipeUnits(calc->input, kInputUnits);
    WipeStackBelow();
    return Value(code);
}

/**
 * What the book says about the challenge started: with `remember`, the book the
 * handle holds; without, only what the count says (the low-count note), since
 * that needs no book. Ok when the answer may go ahead (the values may carry
 * notes), Asks when it waits for the user's word (the values say why; see
 * quillet_force); Misuse with nothing started. The values are set either way.
 */
std::int32_t quillet_judge(quillet_calc* calc)
{
    if (!calc->challenge || (calc->checked && !calc->book))
        return Value(QuilletCode::Misuse);
    SeedBookVerdict verdict = JudgeSeedBook(
        calc->checked ? calc->book->Find(calc->challenge->method, calc->challenge->seed) : nullptr, *calc->challenge);
    // With no book in use there is nothing it would keep.
    if (!calc->checked)
        verdict.unrecorded = false;
    calc->verdict = verdict;
    SetVerdict(*calc, verdict);
    return Value(verdict.Asks() ? QuilletCode::Asks : QuilletCode::Ok);
}

/**
 * The user's word to answer past the questions of quillet_judge ("Answer
 * anyway"): the merge records the answer as forced, and the values are the
 * verdict's as that answer gets its notes (an answer forced past the skipped
 * counts gives them away itself). Ok; Misuse with nothing judged.
 */
std::int32_t quillet_force(quillet_calc* calc)
{
    if (!calc->verdict)
        return Value(QuilletCode::Misuse);
    calc->forced = true;
    NoteSeedBookAnswer(*calc->verdict, true);
    SetVerdict(*calc, *calc->verdict);
    return Value(QuilletCode::Ok);
}

/**
 * Records the answer just finished (a start with `remember`, then a finish that
 * gave the response) in the book the handle holds, read again for this
 * (quillet_book) under the writers' lock: forced when quillet_force said so;
 * `serverAsked` when the challenge came from a server (typed or pasted), not the
 * next one the page offered itself; `now` in seconds since the epoch. Ok with the
 * BookText field set; Misuse with no such answer, or no book (the read again
 * failed: nothing to write).
 */
std::int32_t quillet_merge(quillet_calc* calc, std::int32_t serverAsked, double now)
{
    if (!calc->answered || !calc->checked || !calc->book)
        return Value(QuilletCode::Misuse);
    SeedBookAnswer answer;
    answer.challenge = *calc->challenge;
    if (calc->book->salt != calc->checkSalt) {
        // Another tab started the book first, with a salt of its own: the count is
        // still worth keeping, the check made with our salt means nothing there.
        answer.challenge.check = 0;
        answer.challenge.hasCheck = false;
    }
    answer.kind = calc->forced ? SeedBookAnswerKind::Forced : SeedBookAnswerKind::Plain;
    answer.serverAsked = serverAsked != 0;
    answer.now = std::isfinite(now) && now > 0 ? static_cast<std::int64_t>(std::min(now, 9.0e15)) : 0;
    MergeSeedBook(*calc->book, answer);
    ForgetWorkings(*calc);
    SetBookText(*calc, *calc->book);
    return Value(QuilletCode::Ok);
}

/** Empties the book the handle holds, keeping its salt: Ok with the BookText field set; Misuse with no book. */
std::int32_t quillet_forget(quillet_calc* calc)
{
    if (!calc->book)
        return Value(QuilletCode::Misuse);
    calc->book->entries.clear();
    ForgetWorkings(*calc);
    SetBookText(*calc, *calc->book);
    return Value(QuilletCode::Ok);
}

/**
 * The book the handle holds as transfer lines (ExportSeedBook), into the Export
 * field: with `withHosts`, where each seed was answered; with `withChecks`, the
 * checks and their salt. Ok; Misuse with no book.
 */
std::int32_t quillet_export(quillet_calc* calc, std::int32_t withHosts, std::int32_t withChecks)
{
    if (!calc->book)
        return Value(QuilletCode::Misuse);
    std::string text;
    for (const std::string& line : ExportSeedBook(*calc->book, {withHosts != 0, withChecks != 0}))
        text.append(line).push_back('\n');
    SetText(*calc, QuilletField::Export, text);
    return Value(QuilletCode::Ok);
}

/** How many entries the book the handle holds lists (a forgotten one is not listed); -1 with no book. */
std::int32_t quillet_entries(quillet_calc* calc)
{
    if (!calc->book)
        return -1;
    calc->listed.clear();
    for (const SeedBookEntry& entry : calc->book->entries) {
        if (!entry.forgotten)
            calc->listed.push_back(&entry);
    }
    return static_cast<std::int32_t>(calc->listed.size());
}

/**
 * Listed entry `index` of the last quillet_entries into the Entry fields and
 * values: Ok; Misuse past the last.
 */
std::int32_t quillet_entry(quillet_calc* calc, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= calc->listed.size())
        return Value(QuilletCode::Misuse);
    const SeedBookEntry& entry = *calc->listed[static_cast<std::size_t>(index)];
    SetText(*calc, QuilletField::EntrySeed, entry.seed);
    SetText(*calc, QuilletField::EntryHost, entry.userHost);
    SetValue(*calc, QuilletValue::EntryMethod, entry.method);
    SetValue(*calc, QuilletValue::EntryLast, entry.last);
    SetValue(*calc, QuilletValue::EntryHasCheck, entry.hasCheck);
    SetValue(*calc, QuilletValue::EntryConfirmed, entry.hasCheck && entry.confirmed);
    SetValue(*calc, QuilletValue::EntryGivenAway, entry.givenAway);
    SetValue(*calc, QuilletValue::EntryLowered, entry.lowered);
    return Value(QuilletCode::Ok);
}

/** When listed entry `index` was last answered, in seconds since the epoch (past 2038 too); -1 past the last. */
double quillet_entry_when(const quillet_calc* calc, std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= calc->listed.size())
        return -1;
    return static_cast<double>(calc->listed[static_cast<std::size_t>(index)]->when);
}

/**
 * Works out the import of the transfer text, `units` units at the input area,
 * into the book the handle holds, by the reader's clock `now` (seconds since the
 * epoch): a line dated more than a day ahead of it is refused. The values say
 * what was read (Lines, Refused, Newer) and what it does (Changes, Full,
 * TookChecks; each change by quillet_change), and the BookText field is the book
 * to store once the user says yes; with no change there is nothing to store.
 * Nothing is written anywhere: the caller reads the book again for the write,
 * under the writers' lock, and imports again. The input area is wiped. Ok;
 * Misuse with no book or a text that does not fit the input area.
 */
std::int32_t quillet_import(quillet_calc* calc, std::int32_t units, double now)
{
    calc->import.reset();
    if (!calc->book || units < 0 || units > kInputUnits)
        return Value(QuilletCode::Misuse);
    std::string text(static_cast<std::size_t>(units), '\0');
    // The lines are ASCII; a unit past one byte is damage, never another byte's disguise.
    std::transform(calc->input, calc->input + units, text.begin(),
                   [](char16_t unit) { return static_cast<char>(unit > 0xff ? 0xff : unit); });
    WipeUnits(calc->input, kInputUnits);
    const std::int64_t clock = std::isfinite(now) && now > 0 ? static_cast<std::int64_t>(std::min(now, 9.0e15)) : 0;
    const SeedBookTransfer transfer = ParseSeedBookTransfer(text, clock);
    calc->import = ImportSeedBook(*calc->book, transfer);
    SetValue(*calc, QuilletValue::Lines, static_cast<std::int64_t>(transfer.lines));
    SetValue(*calc, QuilletValue::Refused, static_cast<std::int64_t>(transfer.refused));
    SetValue(*calc, QuilletValue::Newer, static_cast<std::int64_t>(transfer.newer));
    SetValue(*calc, QuilletValue::Changes, static_cast<std::int64_t>(calc->import->changes.size()));
    SetValue(*calc, QuilletValue::Full, static_cast<std::int64_t>(calc->import->full));
    SetValue(*calc, QuilletValue::TookChecks, calc->import->tookChecks);
    SetBookText(*calc, calc->import->book);
    return Value(QuilletCode::Ok);
}

/** Change `index` of the last quillet_import into the Change field and values: Ok; Misuse past the last. */
std::int32_t quillet_change(quillet_calc* calc, std::int32_t index)
{
    if (!calc->import || index < 0 || static_cast<std::size_t>(index) >= calc->import->changes.size())
        return Value(QuilletCode::Misuse);
    const SeedBookChange& change = calc->import->changes[static_cast<std::size_t>(index)];
    SetText(*calc, QuilletField::ChangeSeed, change.seed);
    SetValue(*calc, QuilletValue::ChangeKind, Value(change.kind));
    SetValue(*calc, QuilletValue::ChangeMethod, change.method);
    SetValue(*calc, QuilletValue::ChangeBefore, change.before);
    SetValue(*calc, QuilletValue::ChangeAfter, change.after);
    return Value(QuilletCode::Ok);
}

/** A value of the last book read or judgement; 0 for no such value. */
std::int32_t quillet_value(const quillet_calc* calc, std::int32_t item)
{
    return item >= 0 && item < kValueCount ? calc->values[item] : 0;
}

/** Runs at most `passes` more passes: More while passes are due, Done once all are; Misuse with none under way. */
std::int32_t quillet_step(quillet_calc* calc, double passes)
{
    if (calc->stepper.PassesDue() == 0)
        return Value(QuilletCode::Misuse);
    const auto limit = passes >= 1.8e19 ? ~std::uint64_t(0) : static_cast<std::uint64_t>(std::max(passes, 0.0));
    const bool done = calc->stepper.Step(limit);
    WipeStackBelow();
    return Value(done ? QuilletCode::Done : QuilletCode::More);
}

/** Passes done and due of the calculation under way (0 and 0 when there is none). */
double quillet_passes_done(const quillet_calc* calc)
{
    return static_cast<double>(calc->stepper.PassesDone());
}

double quillet_passes_due(const quillet_calc* calc)
{
    return static_cast<double>(calc->stepper.PassesDue());
}

/**
 * Ends the calculation: Ok once every pass is done, with the Response and
 * NextChallenge fields set; Cancelled before that, with nothing set. Either way
 * nothing of the chain is kept.
 */
std::int32_t quillet_finish(quillet_calc* calc)
{
    OtpResult result = calc->stepper.Finish();
    WipeStackBelow();
    if (result.outcome != OtpOutcome::Ok)
        return Value(QuilletCode::Cancelled);
    calc->fields[Value(QuilletField::Response)] = std::move(result.response);
    calc->fields[Value(QuilletField::NextChallenge)] = std::move(result.nextChallenge);
    calc->answered = true;
    return Value(QuilletCode::Ok);
}

/** A field's text, ended by a zero unit (quillet_text_units gives its length); null for no such field. */
const char16_t* quillet_text(const quillet_calc* calc, std::int32_t field)
{
    return field >= 0 && field < kFieldCount ? calc->fields[field].c_str() : nullptr;
}

std::int32_t quillet_text_units(const quillet_calc* calc, std::int32_t field)
{
    return field >= 0 && field < kFieldCount ? static_cast<std::int32_t>(calc->fields[field].size()) : 0;
}

/** The name of the method of index `method`, ASCII ended by a zero byte; null past the last. */
const char* quillet_method_name(std::int32_t method)
{
    const OtpMethod* row = FindOtpMethod(method);
    return row != nullptr ? row->name : nullptr;
}

/** The version the window's About box shows, ASCII ended by a zero byte. */
const char* quillet_version()
{
    return quillet::version::kText;
}

/** The message the page shows for `code` (English; the page translates it), empty for none. */
const char* quillet_errstr(std::int32_t code)
{
    switch (static_cast<QuilletCode>(code)) {
#define QUILLET_MESSAGE(name, value, message)                                                                          \
    case QuilletCode::name:                                                                                            \
        return message;
        QUILLET_RESULT_CODES(QUILLET_MESSAGE)
#undef QUILLET_MESSAGE
    }
    return "";
}

}  // extern "C"
