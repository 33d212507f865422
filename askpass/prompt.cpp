#include "askpass/prompt.h"

#include "core/challenge.h"
#include "core/otp.h"
#include "core/prompt_scan.h"

#include <QList>
#include <QStringView>

#include <string_view>
#include <vector>

namespace askpass {

namespace {

// English here; the dialog translates them where it shows them (context "Askpass").
constexpr const char* kTooLong = QT_TRANSLATE_NOOP("Askpass", "The server's prompt is longer than 2 KiB.");
constexpr const char* kTooManyLines = QT_TRANSLATE_NOOP("Askpass", "The server's prompt has more than 20 lines.");
constexpr const char* kTwoChallenges =
    QT_TRANSLATE_NOOP("Askpass", "The server's prompt holds more than one challenge.");
constexpr const char* kCountTooLarge =
    QT_TRANSLATE_NOOP("Askpass", "The challenge's count is larger than 2147483647.");

/** ssh's "(user@host) ", OpenBSD's "(alice:skey@host) " too; its length, or 0 when the text does not start with one. */
qsizetype UserHostPrefix(const QString& text, QString& userHost)
{
    if (!text.startsWith(QLatin1Char('('))) {
        return 0;
    }
    const qsizetype close = text.indexOf(QStringLiteral(") "));
    if (close < 2) {
        return 0;
    }
    const QStringView inside = QStringView(text).mid(1, close - 1);
    const qsizetype at = inside.lastIndexOf(QLatin1Char('@'));
    if (at <= 0 || at == inside.size() - 1) {
        return 0;
    }
    for (const char32_t c : inside.toUcs4()) {
        if (QChar::isSpace(c) || c == U'(' || IsEscapedForDisplay(c)) {
            return 0;
        }
    }
    userHost = inside.toString();
    return close + 2;
}

int LineCount(const QString& text)
{
    QString lines = text;
    while (lines.endsWith(QLatin1Char('\n')) || lines.endsWith(QLatin1Char('\r'))) {
        lines.chop(1);
    }
    return lines.isEmpty() ? 0 : static_cast<int>(lines.count(QLatin1Char('\n'))) + 1;
}

std::u16string_view Wide(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

/** Whether the count's digits, as the server sent them, name more than the largest count, which the parse would take. */
bool CountAboveLargest(std::u16string_view challenge)
{
    constexpr std::u16string_view kLargest = u"2147483647";
    std::u16string_view digits = challenge.substr(0, challenge.find(u' '));
    while (digits.size() > 1 && digits.front() == u'0') {
        digits.remove_prefix(1);
    }
    return digits.size() > kLargest.size() || (digits.size() == kLargest.size() && digits > kLargest);
}

}  // namespace

PromptMode ReadPromptMode(const QByteArray& variable)
{
    if (variable == "confirm") {
        return PromptMode::Confirm;
    }
    if (variable == "none") {
        return PromptMode::Notice;
    }
    return PromptMode::Entry;
}

bool LooksLikeOtpPrompt(const QString& text)
{
    return ::LooksLikeOtpPrompt(Wide(text));
}

Prompt ReadPrompt(const QByteArray& argument, PromptMode mode, HostPrefix hostPrefix)
{
    Prompt prompt;
    const QString whole = QString::fromUtf8(argument);
    if (hostPrefix == HostPrefix::FromSsh) {
        prompt.text = whole.mid(UserHostPrefix(whole, prompt.userHost));
    } else {
        // Not shown to be ssh's: a "(user@host) " there may be the server's, naming another host.
        prompt.text = whole;
        prompt.hostUnknown = true;
    }
    if (argument.size() > kPromptMaxBytes) {
        prompt.kind = Prompt::Kind::Refused;
        prompt.refusal = QString::fromLatin1(kTooLong);
        return prompt;
    }
    if (LineCount(whole) > kPromptMaxLines) {
        prompt.kind = Prompt::Kind::Refused;
        prompt.refusal = QString::fromLatin1(kTooManyLines);
        return prompt;
    }
    if (mode != PromptMode::Entry) {
        return prompt;
    }

    // Only the server's text: a "(user@host)" further in is the server's own words,
    // and so is any challenge; the prefix is ssh's and holds none.
    const std::vector<OtpServerLine> found = FindOtpServerLines(Wide(prompt.text));
    if (found.size() > 1) {
        prompt.kind = Prompt::Kind::Refused;
        prompt.refusal = QString::fromLatin1(kTwoChallenges);
        return prompt;
    }
    if (found.size() == 1 && CountAboveLargest(found.front().challenge)) {
        // Not answered as the largest count: that is another challenge than the server's.
        prompt.kind = Prompt::Kind::Refused;
        prompt.refusal = QString::fromLatin1(kCountTooLarge);
        return prompt;
    }
    if (found.size() == 1) {
        prompt.kind = Prompt::Kind::Challenge;
        prompt.method = found.front().method;
        prompt.challenge = QString::fromStdU16String(found.front().challenge);
        const std::optional<OtpChallenge> parsed = ParseOtpChallenge(found.front().challenge);
        if (parsed) {
            prompt.count = parsed->count;
            prompt.seed = QString::fromStdU16String(parsed->seed);
        }
        return prompt;
    }
    prompt.kind = LooksLikeOtpPrompt(prompt.text) ? Prompt::Kind::Lookalike : Prompt::Kind::Plain;
    return prompt;
}

QString EscapeForDisplay(const QString& text)
{
    return QString::fromStdU16String(::EscapeForDisplay(Wide(text)));
}

QString DescribeChallenge(const Prompt& prompt)
{
    if (prompt.method < 0 || prompt.method >= static_cast<std::int32_t>(std::size(kOtpMethodNames))) {
        return {};
    }
    // The count as computed, so leading zeros cannot push it out of sight.
    const std::optional<OtpChallenge> parsed = ParseOtpChallenge(Wide(prompt.challenge));
    if (!parsed) {
        return {};
    }
    return QString::fromLatin1(kOtpMethodNames[prompt.method]) + QLatin1Char(' ') + QString::number(parsed->count)
        + QLatin1Char(' ') + QString::fromStdU16String(parsed->seed);
}

}  // namespace askpass
