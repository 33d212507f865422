#include "askpass/prompt.h"

#include "core/challenge.h"
#include "core/otp.h"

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

bool IsInvisible(char32_t c)
{
    // Bidirectional controls: they reorder what follows them.
    if (c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) {
        return true;
    }
    // Zero-width and other characters that show nothing, or one character as another.
    if (c == 0x00AD || c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || c == 0x180E
        || (c >= 0x200B && c <= 0x200D) || (c >= 0x2060 && c <= 0x2064) || c == 0x3164 || c == 0xFEFF || c == 0xFFA0
        || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0000 && c <= 0xE0FFF)) {
        return true;
    }
    // Line and paragraph separators would break a line where no line break is.
    return c == 0x2028 || c == 0x2029;
}

bool IsControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString Escaped(char32_t c)
{
    return QStringLiteral("<U+%1>").arg(QString::number(static_cast<uint>(c), 16).toUpper(), 4, QLatin1Char('0'));
}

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
    for (const QChar c : inside) {
        if (c.isSpace() || c == QLatin1Char('(') || IsControl(c.unicode()) || IsInvisible(c.unicode())) {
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
    // What shows nothing is left out first, so "S\u200B/Key" reads as it shows.
    QString folded;
    for (const char32_t c : text.toUcs4()) {
        if (!IsInvisible(c) && !IsControl(c)) {
            folded += QString::fromUcs4(&c, 1);
        }
    }
    folded = folded.toCaseFolded();
    if (folded.contains(QStringLiteral("otp-")) || folded.contains(QStringLiteral("s/key"))) {
        return true;
    }
    return folded.trimmed() == QStringLiteral("response:");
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
    QString shown;
    shown.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar unit = text[i];
        char32_t c = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(unit, text[i + 1]);
            if (!IsInvisible(c)) {
                shown += unit;
                shown += text[i + 1];
                ++i;
                continue;
            }
            ++i;
        } else if (unit.isSurrogate()) {
            shown += Escaped(c);
            continue;
        }
        if (c == U'\n') {
            shown += QLatin1Char('\n');
        } else if (c == U'\r' && i + 1 < size && text[i + 1] == QLatin1Char('\n')) {
            // A CR LF is one line break.
        } else if (IsControl(c) || IsInvisible(c)) {
            shown += Escaped(c);
        } else {
            shown += unit;
        }
    }
    return shown;
}

QString DescribeChallenge(const Prompt& prompt)
{
    if (prompt.method < 0 || prompt.method >= static_cast<std::int32_t>(std::size(kOtpMethodNames))) {
        return {};
    }
    return QString::fromLatin1(kOtpMethodNames[prompt.method]) + QLatin1Char(' ') + prompt.challenge;
}

}  // namespace askpass
