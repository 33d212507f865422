#include "core/prompt_scan.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

icu::UnicodeString Icu(std::u16string_view text)
{
    return {false, text.data(), static_cast<int32_t>(text.size())};  // read-only alias, no copy
}

std::u16string Std(const icu::UnicodeString& text)
{
    return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

bool IsDash(UChar32 c)
{
    return u_charType(c) == U_DASH_PUNCTUATION;
}

/** What shows nothing, or moves the cursor, is not part of what the text reads as. */
bool IsUnseen(UChar32 c)
{
    const int8_t type = u_charType(c);
    return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

struct SpoofCloser {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

/** One checker for the process; ICU lets threads share a checker that is no longer configured. */
const USpoofChecker* Checker()
{
    static const std::unique_ptr<USpoofChecker, SpoofCloser> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, SpoofCloser> opened(uspoof_open(&status));
        return U_SUCCESS(status) ? std::move(opened) : nullptr;
    }();
    return checker.get();
}

/** One character of the plain text: its code point, and whether a combining mark sits on it. */
struct PlainChar {
    char32_t c;
    bool marked;
};

std::vector<PlainChar> PlainChars(std::u16string_view plain)
{
    std::vector<PlainChar> chars;
    chars.reserve(plain.size());
    for (int32_t i = 0; i < static_cast<int32_t>(plain.size());) {
        UChar32 c = 0;
        U16_NEXT(plain.data(), i, static_cast<int32_t>(plain.size()), c);
        const int8_t type = u_charType(c);
        const bool mark = type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
        if (mark && !chars.empty()) {
            chars.back().marked = true;
        } else {
            chars.push_back({static_cast<char32_t>(c), false});
        }
    }
    return chars;
}

/**
 * Whether `text` at `at` reads as `pattern`. A pattern's letter is read in any
 * character the plain text could not bring to ASCII, or that carries a mark:
 * what ICU leaves as it was (the Cyrillic "к" is "ĸ") counts against the server.
 */
bool ReadsAs(const std::vector<PlainChar>& text, std::size_t at, const std::vector<PlainChar>& pattern)
{
    if (text.size() - at < pattern.size()) {
        return false;
    }
    for (std::size_t j = 0; j < pattern.size(); ++j) {
        const PlainChar& seen = text[at + j];
        const char32_t wanted = pattern[j].c;
        const bool wildcard = (seen.c > 0x7F || seen.marked) && u_isalpha(static_cast<UChar32>(wanted));
        if (seen.c != wanted && !wildcard) {
            return false;
        }
    }
    return true;
}

bool Contains(const std::vector<PlainChar>& text, const std::vector<PlainChar>& pattern)
{
    for (std::size_t at = 0; at + pattern.size() <= text.size(); ++at) {
        if (ReadsAs(text, at, pattern)) {
            return true;
        }
    }
    return false;
}

/** The names, made plain by the same steps as the text: so ICU's own ways ("m" as "rn") cancel out. */
struct Patterns {
    std::vector<PlainChar> otp = PlainChars(PlainOtpPromptText(u"otp-"));
    std::vector<PlainChar> sKey = PlainChars(PlainOtpPromptText(u"s/key"));
    std::vector<PlainChar> response = PlainChars(PlainOtpPromptText(u"Response:"));
};

const Patterns& OtpPatterns()
{
    static const Patterns patterns;
    return patterns;
}

}  // namespace

std::u16string PlainOtpPromptText(std::u16string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    const USpoofChecker* checker = Checker();
    if (U_FAILURE(status) || checker == nullptr) {
        // Without ICU's data nothing can be made plain; the lookalike check then fails closed.
        return u"\uFFFD";
    }
    const icu::UnicodeString normal = nfkc->normalize(Icu(text), status);
    if (U_FAILURE(status)) {
        return u"\uFFFD";
    }

    // ICU's skeleton keeps what shows nothing ("o\u206Atp-" stays apart) and maps
    // the em dash to a katakana sound mark: both are done before it.
    icu::UnicodeString seen;
    for (int32_t i = 0; i < normal.length();) {
        const UChar32 c = normal.char32At(i);
        i += U16_LENGTH(c);
        if (IsUnseen(c)) {
            continue;
        }
        seen.append(IsDash(c) ? UChar32(u'-') : c);
    }

    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(checker, 0, seen, skeleton, &status);
    if (U_FAILURE(status)) {
        return u"\uFFFD";
    }
    skeleton.foldCase(U_FOLD_CASE_DEFAULT);
    // A prototype the skeleton gives may itself be a dash of another kind; read it as '-' too.
    for (int32_t i = 0; i < skeleton.length();) {
        const UChar32 c = skeleton.char32At(i);
        const int32_t length = U16_LENGTH(c);
        if (IsDash(c) && c != u'-') {
            skeleton.replace(i, length, UChar32(u'-'));
            i += 1;
        } else {
            i += length;
        }
    }
    return Std(skeleton);
}

bool LooksLikeOtpPrompt(std::u16string_view text)
{
    const Patterns& patterns = OtpPatterns();
    std::vector<PlainChar> plain = PlainChars(PlainOtpPromptText(text));
    if (Contains(plain, patterns.otp) || Contains(plain, patterns.sKey)) {
        return true;
    }
    // "Response:" alone, as some servers ask after a challenge shown on a line of its own.
    const auto space = [](const PlainChar& c) { return !c.marked && u_isUWhiteSpace(static_cast<UChar32>(c.c)); };
    while (!plain.empty() && space(plain.back())) {
        plain.pop_back();
    }
    std::size_t start = 0;
    while (start < plain.size() && space(plain[start])) {
        ++start;
    }
    return plain.size() - start == patterns.response.size() && ReadsAs(plain, start, patterns.response);
}

bool IsEscapedForDisplay(char32_t c)
{
    if (c == U'\n') {
        return false;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
        return true;
    }
    const auto code = static_cast<UChar32>(c);
    switch (u_charType(code)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return true;
    case U_SPACE_SEPARATOR:
        return c != U' ';
    default:
        return u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)
            || u_hasBinaryProperty(code, UCHAR_BIDI_CONTROL);
    }
}

std::u16string EscapeForDisplay(std::u16string_view text)
{
    std::u16string shown;
    shown.reserve(text.size());
    const auto size = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < size;) {
        const int32_t start = i;
        UChar32 c = 0;
        U16_NEXT(text.data(), i, size, c);  // a lone surrogate comes back as itself
        if (!IsEscapedForDisplay(static_cast<char32_t>(c))) {
            shown.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            continue;
        }
        std::array<char, 16> digits{};
        const int written = std::snprintf(digits.data(), digits.size(), "<U+%04X>", static_cast<unsigned>(c));
        shown.append(digits.data(), digits.data() + written);
    }
    return shown;
}
