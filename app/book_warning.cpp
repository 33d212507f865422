#include "app/book_warning.h"

#include "book/seed_book_messages.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <string_view>

namespace {

// The core's own texts, spelled out for the translation tools; kept in the form's
// context, where they were translated first.
//: %1 the seed book's file, %2 the system's reason.
constexpr const char* kUnreadable =
    QT_TRANSLATE_NOOP("CPendraView", "The seed book %1 cannot be read (%2); this answer is not checked.");
//: %1 the seed book's file, %2 the system's reason.
constexpr const char* kUnwritable =
    QT_TRANSLATE_NOOP("CPendraView", "The seed book %1 cannot be written (%2); this answer is not recorded.");
//: %1 the seed book's file.
constexpr const char* kUnsafe = QT_TRANSLATE_NOOP(
    "CPendraView", "The seed book %1 is not used: it or its folder is not owned by you or is writable by others.");
//: %1 the seed book's file, %2 the number of lines dropped.
constexpr const char* kDamaged =
    QT_TRANSLATE_NOOP("CPendraView", "The seed book %1 was damaged; %2 lines of it were dropped.");
//: %1 the seed book's file.
constexpr const char* kTooNew = QT_TRANSLATE_NOOP(
    "CPendraView", "The seed book %1 was written by a newer Quillet; it is neither used nor changed.");
//: %1 the seed book's file.
constexpr const char* kRace = QT_TRANSLATE_NOOP(
    "CPendraView", "The seed book %1 was started by another Quillet at the same time; this answer is not recorded.");
static_assert(std::string_view(kUnreadable) == kSeedBookUnreadableMessage);
static_assert(std::string_view(kUnwritable) == kSeedBookUnwritableMessage);
static_assert(std::string_view(kUnsafe) == kSeedBookUnsafeMessage);
static_assert(std::string_view(kDamaged) == kSeedBookDamagedMessage);
static_assert(std::string_view(kTooNew) == kSeedBookTooNewMessage);
static_assert(std::string_view(kRace) == kSeedBookRaceMessage);

QString Tr(const char* text)
{
    return QCoreApplication::translate("CPendraView", text);
}

}  // namespace

QString TranslateBookWarning(const std::string& warning)
{
    const QString english = QString::fromStdString(warning);
    for (const char* text : {kUnreadable, kUnwritable, kUnsafe, kDamaged, kTooNew, kRace}) {
        QString pattern = QRegularExpression::escape(QString::fromLatin1(text));
        // Every %N of these texts comes in order: %1 before %2.
        pattern.replace(QRegularExpression(QStringLiteral("\\\\%[1-9]")), QStringLiteral("(.*)"));
        const QRegularExpression whole(QStringLiteral("\\A") + pattern + QStringLiteral("\\z"),
                                       QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = whole.match(english);
        if (!match.hasMatch()) {
            continue;
        }
        // All at once, so a path with "%2" in it is never filled in again.
        return match.lastCapturedIndex() >= 2 ? Tr(text).arg(match.captured(1), match.captured(2))
                                              : Tr(text).arg(match.captured(1));
    }
    return english;
}
